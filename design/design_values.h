#pragma once
// One calculation's results as numbers. The recalculation hands its results
// on as the texts the window shows, on purpose; whatever works on with them
// (the simulation, the command line's numbers) takes them from here instead,
// read from those texts once, by ReadDesignValues, the one reader of result
// texts outside the recalculation.
#include <optional>
#include <string>

#include "core/field_set.h"

namespace dorvantel {

// The chosen diode type: its catalog figures and its losses. A figure that
// the field shows as "?" is nothing; the catalog's -1 (not given) is -1.
struct ChosenDiode {
  std::string name;                                // diodsel's shown text: "Нет вариантов" when none fits
  std::optional<double> forward_voltage_V;         // Upad
  std::optional<double> max_reverse_voltage_V;     // Uobr
  std::optional<double> forward_current_A;         // Ipr
  std::optional<double> reverse_current_mA;        // Iobr
  std::optional<double> power_W;                   // Pras: dissipated in one diode
  std::optional<double> loss_W;                    // Ppoter: of all the diodes
  std::optional<double> heatsink_area_cm2;         // Cool: for each diode
};

// The standard part of Cond ("2200 мкФ х 35 В").
struct StandardCapacitor {
  double capacitance_uF = 0;
  double voltage_V = 0;
};

struct DesignValues {
  // The inputs.
  double output_voltage_V = 0;             // Edit1
  double output_current_mA = 0;            // Edit2
  double ripple_mV = 0;                    // Edit3: the amplitude, half the swing
  // The transformer's secondary.
  double secondary_voltage_V = 0;          // Uent
  double secondary_current_A = 0;          // Ient
  double secondary_power_W = 0;            // Ptr
  // What the diodes must stand, and how many catalog types do.
  double required_reverse_voltage_V = 0;   // Urev
  double required_forward_current_A = 0;   // Idir
  int fitting_diode_count = 0;             // diodsel's items
  ChosenDiode diode;
  // The smoothing capacitor.
  double required_capacitance_uF = 0;      // Ccond
  double required_capacitor_voltage_V = 0; // Ucond, after its "не менее "
  std::optional<StandardCapacitor> capacitor;  // Cond; nothing for "Нет вариантов"
};

// Each number is the double nearest its field's text (ParseDouble):
//
//   fields of 16 V, 4000 mA, 10 mV  -> secondary_voltage_V 17.77, required_capacitance_uF 2000,
//       required_capacitor_voltage_V 25.13, capacitor {2200, 35}
//   Iobr "?"                        -> diode.reverse_current_mA nothing
//   Iobr "1,5E-20" (separator ',')  -> diode.reverse_current_mA 1.5e-20
//
// Throws ConversionError, as the recalculation would, when a field that
// holds a number after a recalculation does not ("Uent" before the first).
DesignValues ReadDesignValues(const FieldRecord& fields);

// The peak-to-peak ripple the design asks for: Edit3 is the amplitude, so
// twice Edit3, in volts. The simulation measures the swing.
double AskedRipplePeakToPeak_V(const DesignValues& design);

}  // namespace dorvantel
