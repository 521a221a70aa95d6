#pragma once
// The review scene of the stand-in art: every figure in a row of its poses, under the day look
// and then the night look, for screenshots and review.
namespace tovrin::scenes {

inline constexpr const char* kLooksScene = "Looks";

void BuildLooksScene();

}  // namespace tovrin::scenes
