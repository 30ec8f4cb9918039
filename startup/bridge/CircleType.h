#pragma once
// The kinds of indicator circle that the park asks the scripts to show; what each looks like
// is the scripts' choice.

namespace BehaviorLogic {

enum class CircleType { Circle = 0, HealthBar = 1, Buy = 2, Global = 3, Eat = 4, Bear = 5, Bad = 6, GuideBad = 7 };

}  // namespace BehaviorLogic
