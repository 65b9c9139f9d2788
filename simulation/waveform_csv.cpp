#include "simulation/waveform_csv.h"

#include <charconv>

namespace dorvantel::simulation {
namespace {

void Append(std::string& out, double x) {
  char buffer[32];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 9).ptr);
}

}  // namespace

std::string WaveformCsv(const Waveform& w) {
  std::string csv = "time_ms,secondary_V,output_V,diode_A,secondary_A\r\n";
  for (std::size_t k = 0; k < w.time_s.size(); ++k) {
    Append(csv, w.time_s[k] * 1e3);
    for (double value : {w.secondary_V[k], w.output_V[k], w.diode_A[k], w.secondary_A[k]}) {
      csv += ',';
      Append(csv, value);
    }
    csv += "\r\n";
  }
  return csv;
}

}  // namespace dorvantel::simulation
