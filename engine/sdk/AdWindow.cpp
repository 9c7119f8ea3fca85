/*
 * Draws a placeholder for a full-screen ad and two ad strips through render overlays, and turns
 * presses into a request to close. The strips' overlay lives as long as the object, while the
 * full-screen one exists only between Open and Close. Both draw callbacks read members set
 * beforehand, so the owner has to push the time through SetTime for the countdown to move.
 * TakePointers only reports a press on the close button; closing is left to the caller.
 */
#include "engine/sdk/AdWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderService.h"

namespace eng::sdk {

namespace {
constexpr Color kBackdrop{0.04f, 0.05f, 0.09f, 1};
constexpr Color kPanel{0.13f, 0.16f, 0.26f, 1};
constexpr Color kAccent{0.98f, 0.74f, 0.18f, 1};
constexpr Color kText{0.95f, 0.96f, 1.0f, 1};
constexpr Color kDim{0.65f, 0.69f, 0.8f, 1};
} // namespace

AdWindow::AdWindow(RenderService& render, InputService& input) : render_(render), input_(input) {
    // One order below the full-screen overlay, so an open ad covers the strips. The callback holds
    // this, so the overlay must be removed before the object goes.
    viewOverlay_ = render_.AddOverlay(kOverlayOrder - 1, [this](Painter& p) { DrawViews(p); });
}

AdWindow::~AdWindow() {
    Close();
    render_.RemoveOverlay(viewOverlay_);
}

void AdWindow::Open(std::string title, bool rewarded, double seconds, double now) {
    // Without this, opening over an open ad would overwrite overlay_ and the first overlay could
    // no longer be removed.
    Close();
    title_ = std::move(title);
    rewarded_ = rewarded;
    seconds_ = seconds;
    openedAt_ = now;
    now_ = now;
    open_ = true;
    overlay_ = render_.AddOverlay(kOverlayOrder, [this](Painter& p) { Draw(p); });
}

void AdWindow::Close() {
    if (!open_) return;
    render_.RemoveOverlay(overlay_);
    overlay_ = 0;
    open_ = false;
}

Rect AdWindow::CloseButtonRect(Vector2 screen) {
    // Finger-sized whatever the screen: a tenth of the shorter side, at least 64 px.
    const float side = std::max(64.0f, 0.1f * std::min(screen.x, screen.y));
    // The origin is bottom-left, so subtracting from both axes lands in the top-right corner: at
    // 1280 x 720 the side is 72, the margin 25.2 and the corner (1182.8, 622.8).
    const float margin = side * 0.35f;
    return {screen.x - margin - side, screen.y - margin - side, side, side};
}

bool AdWindow::TakePointers() {
    if (!open_) return false;
    const Rect button = CloseButtonRect(render_.screenSize());
    bool close = false;
    for (const Pointer& p : input_.pointers()) {
        if (p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled) continue;
        // Only a press that begins on the button counts; a finger already down before the ad
        // opened, or dragged onto the button, does not close it. The cancel below goes to the
        // closing finger too.
        if (p.phase == PointerPhase::Began && button.Contains(p.position)) close = true;
        input_.QueuePointerCancel(p.id);
    }
    return close;
}

void AdWindow::Draw(Painter& painter) {
    if (!painter.drawsPixels()) return;
    const Vector2 screen = painter.size();
    // Sizes below are for a short side of 720 pixels and scale with it: at 1080 the unit is 1.5,
    // so 40 becomes 60.
    const float unit = std::min(screen.x, screen.y) / 720.0f;
    painter.FillRect({0, 0, screen.x, screen.y}, kBackdrop);

    const Rect panel{screen.x * 0.18f, screen.y * 0.2f, screen.x * 0.64f, screen.y * 0.6f};
    painter.FillRoundedRect(panel, 24 * unit, kPanel);
    const float cx = panel.Center().x;
    painter.DrawText("AD", {cx, panel.y + panel.height * 0.8f}, 40 * unit, kAccent);
    painter.DrawText(title_, {cx, panel.y + panel.height * 0.6f}, 54 * unit, kText);

    // Held at zero once the time is up. Rounding up keeps "0 s" from showing while time remains:
    // 1.2 s into a 5 s ad, 3.8 s are left and the text says 4.
    const double left = std::max(0.0, seconds_ - (now_ - openedAt_));
    const int shownSeconds = static_cast<int>(std::ceil(left));
    std::string line;
    if (rewarded_) line = left > 0 ? fmt::format("Reward in {} s", shownSeconds) : "Reward earned";
    else line = left > 0 ? fmt::format("Ad ends in {} s", shownSeconds) : "Ad finished";
    painter.DrawText(line, {cx, panel.y + panel.height * 0.38f}, 36 * unit, kDim);
    const std::string hint =
        rewarded_ && left > 0 ? "Closing now gives no reward" : "Close the ad to go back to the game";
    painter.DrawText(hint, {cx, panel.y + panel.height * 0.2f}, 26 * unit, kDim);

    // The countdown bar along the panel's foot.
    const float done = seconds_ > 0 ? static_cast<float>(1.0 - left / seconds_) : 1.0f;
    const Rect track{panel.x + 40 * unit, panel.y + 24 * unit, panel.width - 80 * unit, 10 * unit};
    painter.FillRect(track, kBackdrop);
    // A clock reading earlier than openedAt_ makes done negative; the clamp keeps the bar inside
    // its track.
    painter.FillRect({track.x, track.y, track.width * std::clamp(done, 0.0f, 1.0f), track.height}, kAccent);

    const Rect button = CloseButtonRect(screen);
    painter.FillRoundedRect(button, button.width * 0.2f, kText);
    const Vector2 c = button.Center();
    const float arm = button.width * 0.22f;
    painter.DrawLine({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, button.width * 0.09f, kBackdrop);
    painter.DrawLine({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, button.width * 0.09f, kBackdrop);
}

void AdWindow::DrawViews(Painter& painter) {
    if (!painter.drawsPixels() || (!banner_ && !mrec_)) return;
    const Vector2 screen = painter.size();
    // Their real sizes in density-independent points (a phone's short side is about 360 of them): the
    // banner 320 x 50 at the bottom centre, the medium rectangle 300 x 250 at 2, 10 from the top left.
    const float unit = std::min(screen.x, screen.y) / 360.0f;
    if (banner_) {
        const float w = 320 * unit, h = 50 * unit;
        const Rect strip{(screen.x - w) * 0.5f, 0, w, h};
        painter.FillRect(strip, kPanel);
        painter.DrawText("Banner ad", strip.Center(), 16 * unit, kText);
    }
    if (mrec_) {
        // A rectangle starts at its lower edge, so both the top gap and the height are subtracted:
        // at 1280 x 720 the unit is 2 and the box is 600 x 500 at (4, 200).
        const Rect box{2 * unit, screen.y - (10 + 250) * unit, 300 * unit, 250 * unit};
        painter.FillRect(box, kPanel);
        painter.DrawText("Medium rectangle ad", box.Center(), 16 * unit, kText);
    }
}

} // namespace eng::sdk
