#pragma once
// The words for the transformer to order (simulation/transformer_order.h):
//
//   TransformerOrderLine(order, ',')
//     -> "18 В, 160 ВА (шаг ряда R10 по ISO 3, не ряд производителя); без нагрузки около 19,72 В
//         (рост 9,6 % — оценка модели по мощности); загрузка 81,2 %, ВА/Вт 1,62"
//   VaStepSourceText(PreferredNumbersR10) -> "шаг ряда R10 по ISO 3, не ряд производителя"
#include <string>

#include "simulation/transformer_order.h"

namespace dorvantel::words {

std::string VaStepSourceText(simulation::VaStepSource source);
std::string TransformerOrderLine(const simulation::TransformerOrder& order, char separator);

}  // namespace dorvantel::words
