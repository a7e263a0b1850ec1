// The check of the animation settings.
#include "app/animation_settings.h"

#include "app/animation_playback.h"
#include "common/number_text.h"
#include "dialogs/common/field_values.h"

namespace curvanta {

namespace {

// One inclusive upper bound serves both the frame count and the speed.
constexpr double kMostFramesOrSpeed = 1000.0;

}  // namespace

AnimationSettingsOutcome AcceptAnimationSettings(const AnimationSettingsState& state) {
  AnimationSettingsOutcome out;
  // Compared as stored: "1.4" frames is one frame and refused.
  const double frames = LeadingCount(state.frameCount);
  const double speed = LeadingCount(state.speed);
  // The !(x > 1.0) form also refuses NaN; checks run in order and only the first failure is
  // reported, e.g. frames "1" with speed "0" shows only the frame message.
  if (!(frames > 1.0))
    out.refusal = NoticeMessage("帧数必须大于 1");
  else if (frames > kMostFramesOrSpeed)
    out.refusal = NoticeMessage("帧数必须小于或等于 1000");
  else if (!(speed > 1.0))
    out.refusal = NoticeMessage("动画速度必须大于 1 帧/秒");
  else if (speed > kMostFramesOrSpeed)
    out.refusal = NoticeMessage("动画速度必须小于或等于 1000 帧/秒");
  if (out.refusal) return out;
  // Both values lie in (1, 1000] here, so the conversions to int32_t cannot overflow.
  out.settings.frameCount = static_cast<int32_t>(frames);
  out.settings.speed = static_cast<int32_t>(speed);
  out.settings.intervalMs = PlaybackInterval(out.settings.speed);
  return out;
}

}  // namespace curvanta
