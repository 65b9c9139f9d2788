#pragma once
// The waveform as CSV (RFC 4180, UTF-8, CR LF, "." as the decimal point so
// that spreadsheets and plotting tools read it anywhere), one row a sample:
//   time_ms,secondary_V,output_V,diode_A,secondary_A
#include <string>

#include "simulation/steady_state.h"

namespace dorvantel::simulation {

std::string WaveformCsv(const Waveform& waveform);

}  // namespace dorvantel::simulation
