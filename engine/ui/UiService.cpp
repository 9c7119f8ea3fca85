/*
 * Runs the UI through a frame: touches and keys in the input stage, particles in the tween stage,
 * then layout and drawing when the render service calls the overlay. Control refresh, touch and
 * drawing walk the same object tree and take an object's components from the cache behind RolesOf.
 * Hits rely on the placement left by the last layout, so a layout runs before a press or release
 * is resolved. Components register as plain pointers, and loops that may run outside code work on
 * copies, since that code can change the lists.
 */
#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderService.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UIParticle.h"
#include "engine/ui/UiGeometry.h"

namespace eng {
namespace {

template <class T> void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// The first enabled component on the object or above it that takes this kind of event.
template <class I> std::pair<Component*, I*> FindHandler(GameObject* go) {
    // A null object gives a pair of nulls. The component is returned beside the interface so that
    // the caller can keep it in a handle and compare it later.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* i = dynamic_cast<I*>(c.get())) return {c.get(), i};
        }
    }
    return {nullptr, nullptr};
}

// Whether the object's own graphics are only a hole (an inverse mask that hides its graphic).
bool GraphicIsHole(const UiRoles& r) {
    return r.inverseMask && r.inverseMask->enabled() && !r.inverseMask->showGraphic;
}

// Used for drawing only. A mask with its graphic hidden is not drawn yet still takes touches,
// because the touch walk asks GraphicIsHole instead.
bool HidesGraphic(const UiRoles& r) {
    return GraphicIsHole(r) || (r.mask && r.mask->enabled() && !r.mask->showMaskGraphic);
}

bool ActiveMask(const UiRoles& r) { return r.mask && r.mask->enabled() && r.rect; }

// ---------------------------------------------------------------- state walks

// Shows each control's state and the sliders' values before the layout runs.
void RefreshControls(UiService& ui, GameObject& go, bool interactable) {
    if (!go.activeSelf()) return;
    const UiRoles& r = ui.RolesOf(go);
    // interactable is a copy, so a group affects its own object and those below it but not its
    // siblings. A group that ignores its parents counts by its own flag alone, even under a parent
    // that is switched off.
    if (r.group && r.group->enabled())
        interactable = (r.group->ignoreParentGroups || interactable) && r.group->interactable;
    for (Selectable* s : r.selectables)
        if (s->enabled()) s->UpdateVisual(interactable);
    for (Slider* s : r.sliders)
        if (s->enabled()) s->UpdateVisuals();
    for (Transform* child : go.transform().children()) RefreshControls(ui, child->gameObject(), interactable);
}

struct RaycastWalk {
    UiService& ui;
    Vector2 point;
    std::vector<RaycastResult>& hits; // in drawing order

    // The object's own graphics are tested before its own mask, so a mask narrows only the
    // children. Visiting the parent first and then the children in order gives the hits in drawing
    // order. A skeleton's entry has no graphic, so it takes no touches.
    void Visit(GameObject& go, bool blocks, bool clipped) {
        if (!go.activeSelf()) return;
        const UiRoles& r = ui.RolesOf(go);
        if (r.group && r.group->enabled()) blocks = (r.group->ignoreParentGroups || blocks) && r.group->blocksRaycasts;
        if (blocks && !clipped && !GraphicIsHole(r)) {
            for (const UiRoles::Drawn& d : r.drawn)
                if (d.graphic && d.graphic->enabled() && d.graphic->raycastTarget && d.graphic->HitTest(point))
                    hits.push_back({d.graphic, &go});
        }
        if (ActiveMask(r)) {
            Vector3 corners[4];
            r.rect->CornersNow(corners);
            if (!QuadContains(corners, point)) clipped = true;
        }
        for (Transform* child : go.transform().children()) Visit(child->gameObject(), blocks, clipped);
    }
};

struct DrawWalk {
    UiService& ui;
    UiDrawContext& ctx;

    // The clip is an upright box, so the corners are reduced to their extremes on screen: a mask
    // 100 x 100 pixels turned by 45 degrees clips to about 141 x 141.
    Rect ScreenBox(const RectTransform& rt) {
        Vector3 c[4];
        rt.CornersNow(c);
        Vector2 p = ctx.ToScreen(c[0]);
        float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
        for (int i = 1; i < 4; ++i) {
            Vector2 q = ctx.ToScreen(c[i]);
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The skeleton's placeholder figure: its shapes come placed in the canvas's world space (one
    // skeleton unit to one unit of the element, so a portrait is scaled up on its object).
    void DrawSkeleton(SkeletonGraphic& s, float alpha) {
        SkeletonFigure& figure = s.CurrentFigure();
        for (FigureShape& shape : figure.shapes) shape.color.a *= alpha;
        if (alpha < 0.5f) figure.label.clear(); // the label does not fade; it goes with the figure
        const float z = s.transform().position().z;
        UiDrawContext& c = ctx;
        PaintSkeletonFigure(
            ctx.painter, figure,
            [&c, z](Vector2 p) {
                return c.ToScreen({p.x, p.y, z});
            },
            ctx.PixelsPerUnit(s.transform()), ctx.points, ctx.clipped);
    }

    void Visit(GameObject& go, float alpha) {
        if (!go.activeSelf()) return;
        const UiRoles& r = ui.RolesOf(go);
        // Group alphas multiply on the way down: 0.5 inside 0.5 draws at 0.25, or at 0.5 if the
        // inner group ignores its parents. At zero only the object's own graphics are skipped; the
        // children are still visited, since a group among them may start again from 1.
        if (r.group && r.group->enabled()) alpha = (r.group->ignoreParentGroups ? 1.0f : alpha) * r.group->alpha;
        if (!HidesGraphic(r) && alpha > 0) {
            for (const UiRoles::Drawn& d : r.drawn) {
                ctx.alpha = alpha;
                if (d.graphic && d.graphic->enabled()) d.graphic->Draw(ctx);
                else if (d.skeleton && d.skeleton->enabled()) DrawSkeleton(*d.skeleton, alpha);
            }
        }
        // Pushed after the object's own graphics, which are therefore not cut by their own mask.
        // The local keeps the pop matched to the push even if the mask changes during the walk.
        bool clip = ActiveMask(r);
        if (clip) ctx.painter.PushClip(ScreenBox(*r.rect));
        for (Transform* child : go.transform().children()) Visit(child->gameObject(), alpha);
        if (clip) ctx.painter.PopClip();
    }
};

} // namespace

// Gives the object's components sorted by role, from a cache checked on each call. An entry stands
// while the component list has the same addresses and types in the same order; otherwise it is
// rebuilt. The reference must not be kept: a later call may rebuild the entry and UpdateCanvases
// may drop it.
const UiRoles& UiService::RolesOf(const GameObject& go) {
    CachedRoles& e = roles_[&go];
    e.lastPass = pass_;
    const auto& comps = go.components();
    bool same = e.key.size() == comps.size();
    for (size_t i = 0; same && i < comps.size(); ++i) {
        const Component& c = *comps[i];
        // The address alone is not enough, as a new component of another type may sit where a
        // destroyed one was. The stored pointers are compared here, not followed.
        same = e.key[i].first == &c && e.key[i].second == &typeid(c);
    }
    if (same) return e.roles;
    e.key.clear();
    e.roles = UiRoles{};
    UiRoles& r = e.roles;
    for (const auto& owned : comps) {
        Component* c = owned.get();
        e.key.emplace_back(c, &typeid(*c));
        // A component is filed under the first kind that matches, so the order of these tests
        // decides for a class that fits two. Where a role has a single slot, the first component
        // on the object wins.
        if (auto* x = dynamic_cast<RectTransform*>(c)) {
            if (!r.rect) r.rect = x;
            continue;
        }
        if (auto* x = dynamic_cast<Graphic*>(c)) {
            r.drawn.push_back({x, nullptr});
            if (auto* t = dynamic_cast<Text*>(c); t && !r.text) r.text = t;
            if (auto* i = dynamic_cast<Image*>(c); i && !r.image) r.image = i;
            continue;
        }
        if (auto* x = dynamic_cast<SkeletonGraphic*>(c)) {
            r.drawn.push_back({nullptr, x});
            continue;
        }
        if (auto* x = dynamic_cast<Selectable*>(c)) {
            r.selectables.push_back(x);
            continue;
        }
        if (auto* x = dynamic_cast<Slider*>(c)) {
            r.sliders.push_back(x);
            continue;
        }
        if (auto* x = dynamic_cast<CanvasGroup*>(c)) {
            if (!r.group) r.group = x;
            continue;
        }
        if (auto* x = dynamic_cast<LayoutGroup*>(c)) {
            if (!r.layout) r.layout = x;
            continue;
        }
        if (auto* x = dynamic_cast<ContentSizeFitter*>(c)) {
            if (!r.fitter) r.fitter = x;
            continue;
        }
        if (auto* x = dynamic_cast<Mask*>(c)) {
            if (!r.mask) r.mask = x;
            continue;
        }
        if (auto* x = dynamic_cast<InverseMask*>(c)) {
            if (!r.inverseMask) r.inverseMask = x;
            continue;
        }
    }
    return r;
}

UiService::UiService() : engine_(Engine::Get()) {
    // The input and render services first, so their stage hooks run before the UI's.
    input_ = &engine_.GetService<InputService>();
    render_ = &engine_.GetService<RenderService>();
    inputHook_ = engine_.AddStageHook(FrameStage::Input, [this] { ProcessInput(); });
    tweenHook_ = engine_.AddStageHook(FrameStage::Tweens, [this] { AdvanceParticles(); });
    overlay_ = render_->AddOverlay(kOverlayOrder, [this](Painter& p) { Draw(p); });
}

UiService::~UiService() {
    // Made before this service, the render service is destroyed after it.
    render_->RemoveOverlay(overlay_);
    // The hooks hold this service's address, so they must go before it does.
    engine_.RemoveStageHook(inputHook_);
    engine_.RemoveStageHook(tweenHook_);
}

// The lists own nothing and hold plain pointers, so a component has to be removed before it is
// destroyed. Adding twice keeps one entry, and removing something not listed does nothing.
void UiService::AddCanvas(Canvas& c) { AddOnce(canvases_, c); }
void UiService::RemoveCanvas(Canvas& c) { std::erase(canvases_, &c); }
void UiService::AddParticle(UIParticle& p) { AddOnce(particles_, p); }
void UiService::RemoveParticle(UIParticle& p) { std::erase(particles_, &p); }
void UiService::AddAttractor(UIParticleAttractor& a) { AddOnce(attractors_, a); }
void UiService::RemoveAttractor(UIParticleAttractor& a) { std::erase(attractors_, &a); }
void UiService::AddTouchButton(TouchButton& b) { AddOnce(touchButtons_, b); }
void UiService::RemoveTouchButton(TouchButton& b) { std::erase(touchButtons_, &b); }

Vector2 UiService::screenSize() { return render_->screenSize(); }

std::vector<Canvas*> UiService::RootCanvases() { return SortRootCanvases(); }

// Refills and returns the shared roots_ buffer, so the result holds only until the next call;
// RootCanvases hands out a copy.
const std::vector<Canvas*>& UiService::SortRootCanvases() {
    std::vector<Canvas*>& roots = roots_;
    roots.clear();
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) roots.push_back(c);
    // World-space canvases under the screen's; then by sorting order; ties keep the enabling order. An
    // insertion sort: stable, and it needs no memory of its own.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->isScreenSpace() != b->isScreenSpace()) return !a->isScreenSpace();
        return a->sortingOrder < b->sortingOrder;
    };
    for (size_t i = 1; i < roots.size(); ++i)
        for (size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
    return roots;
}

LayoutPass& UiService::layoutPass() {
    if (!layout_) layout_ = std::make_unique<LayoutPass>();
    return *layout_;
}

void UiService::UpdateCanvases() {
    // Objects not seen for a while (gone, or out of the UI) leave the cache.
    constexpr unsigned kKeepPasses = 240;
    // Counts layouts, not frames, as a touch adds a layout. At pass 480 an entry last used at pass
    // 200 is 280 behind and goes, while one used at pass 240 is exactly 240 behind and stays.
    if (++pass_ % kKeepPasses == 0)
        std::erase_if(roles_, [this](const auto& e) { return pass_ - e.second.lastPass > kKeepPasses; });
    Vector2 screen = screenSize();
    for (Canvas* c : canvases_) c->FitScreen(screen); // a canvas moved under another one stops being sized
    LayoutPass& pass = layoutPass();
    for (Canvas* c : SortRootCanvases()) {
        RefreshControls(*this, c->gameObject(), true);
        pass.Run(c->rectTransform());
    }
}

// Uses the placement as it stands and runs no layout. World-space canvases are left out, so they
// take no touches. The first result is the topmost.
std::vector<RaycastResult> UiService::RaycastAll(Vector2 point) {
    std::vector<RaycastResult> hits;
    RaycastWalk walk{*this, point, hits};
    for (Canvas* c : SortRootCanvases())
        if (c->isScreenSpace()) walk.Visit(c->gameObject(), true, false);
    std::reverse(hits.begin(), hits.end()); // drawn last = on top
    return hits;
}

// A negative id asks about any pointer. The answer is the one found at the press and does not
// change while the pointer moves.
bool UiService::IsPointerOverUi(int pointerId) const {
    for (const auto& [id, state] : pointers_)
        if ((pointerId < 0 || id == pointerId) && state.overUi) return true;
    return false;
}

void UiService::PointerDown(int id, Vector2 position) {
    PointerState state;
    state.pressPosition = position;
    std::vector<RaycastResult> hits = RaycastAll(position);
    // Only the topmost graphic counts: if neither its object nor a parent has a handler, the press
    // goes to nobody, even with a button beneath.
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    state.overUi = hit != nullptr;
    state.hit = hit;
    auto [downComponent, down] = FindHandler<IPointerDownHandler>(hit);
    auto [clickComponent, click] = FindHandler<IPointerClickHandler>(hit);
    (void)click;
    state.down = downComponent;
    state.click = clickComponent;
    // Stored before the handler runs, so a handler that asks about this pointer, or ends it, finds
    // the record.
    pointers_[id] = state;
    if (down) {
        PointerEventData e{id, position, position, &downComponent->gameObject(), hit};
        down->OnPointerDown(e);
    }
}

// The release goes to the component that took the press, wherever the pointer is now, even when
// canceled. A click needs more: the topmost hit at the release must lead to the same click
// component as at the press.
void UiService::PointerUp(int id, Vector2 position, bool canceled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState state = it->second;
    // Removed before a handler runs, so a second release of the same id returns at once.
    pointers_.erase(it);
    Component* downComponent = state.down.Get();
    if (auto* up = dynamic_cast<IPointerUpHandler*>(downComponent)) {
        PointerEventData e{id, position, state.pressPosition, &downComponent->gameObject(), state.hit.Get()};
        up->OnPointerUp(e);
    }
    // Checked after OnPointerUp, which may have destroyed the click target.
    if (canceled || !state.click.Get()) return;
    std::vector<RaycastResult> hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    auto [clickComponent, click] = FindHandler<IPointerClickHandler>(hit);
    // Components are compared, not graphics, so pressing a button's label and lifting on its
    // background still clicks.
    if (!click || clickComponent != state.click.Get()) return; // lifted somewhere else
    PointerEventData e{id, position, state.pressPosition, &clickComponent->gameObject(), hit};
    click->OnPointerClick(e);
}

void UiService::ProcessInput() {
    pointersNow_.assign(input_->pointers().begin(), input_->pointers().end()); // handlers may feed the input layer
    // The layout runs once a frame, before the drawing; here too only when a touch lands, lifts or is lost,
    // so its hits see the elements where they are now.
    bool touchChanges = false;
    for (const Pointer& p : pointersNow_)
        touchChanges = touchChanges || p.phase == PointerPhase::Began || p.phase == PointerPhase::Ended ||
            p.phase == PointerPhase::Canceled;
    for (const auto& entry : pointers_) touchChanges = touchChanges || !input_->FindPointer(entry.first);
    if (touchChanges) UpdateCanvases();
    for (const Pointer& p : pointersNow_) {
        switch (p.phase) {
        case PointerPhase::Began: PointerDown(p.id, p.position); break;
        case PointerPhase::Ended: PointerUp(p.id, p.position, false); break;
        case PointerPhase::Canceled: PointerUp(p.id, p.position, true); break;
        default: break;
        }
    }
    // A pointer the input layer no longer has (it went with a lost window) is taken away.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        int id = it->first;
        // PointerUp erases this entry, so the iterator has to step past it first. Passing true
        // gives the release without a click.
        ++it;
        if (!input_->FindPointer(id)) PointerUp(id, pointers_.at(id).pressPosition, true);
    }
    // Copied to handles, as a button's action may register or destroy buttons. The keys are polled
    // for the whole list before the first hold fires, and the second loop checks again because an
    // earlier button may have disabled this one.
    buttonsNow_.assign(touchButtons_.begin(), touchButtons_.end());
    for (auto& b : buttonsNow_)
        if (TouchButton* t = b.Get()) t->PollKey();
    for (auto& b : buttonsNow_)
        if (TouchButton* t = b.Get(); t && t->isActiveAndEnabled()) t->FireHeld();
}

void UiService::AdvanceParticles() {
    const Clocks& clocks = engine_.clocks();
    particlesNow_.assign(particles_.begin(), particles_.end());
    for (auto& h : particlesNow_)
        if (UIParticle* p = h.Get()) p->Advance(clocks.deltaTime, clocks.unscaledDeltaTime);
    attractorsNow_.assign(attractors_.begin(), attractors_.end());
    for (auto& h : attractorsNow_) {
        UIParticleAttractor* a = h.Get();
        if (!a) continue;
        UIParticle* ps = a->particleSystem.Get();
        // Runs after the particles have moved and on their system's clock, so an unscaled burst is
        // still pulled in while game time stands still. Without a system, game time is used.
        a->Attract(ps && ps->useUnscaledTime ? clocks.unscaledDeltaTime : clocks.deltaTime);
    }
}

void UiService::Draw(Painter& painter) {
    UpdateCanvases();
    const std::vector<Canvas*>& roots = SortRootCanvases();
    if (roots.empty()) return;
    Camera* camera = render_->mainCamera();
    View view;
    if (camera) view = View::Of(*camera, painter.size());
    // One context kept from frame to frame, so its buffers keep their memory.
    if (!drawContext_ || &drawContext_->painter != &painter || &drawContext_->fonts != &render_->fonts() ||
        &drawContext_->pictures != &render_->pictures())
        drawContext_.reset(new UiDrawContext{painter, render_->fonts(), render_->pictures(), this});
    UiDrawContext& ctx = *drawContext_;
    // The kept context still has the last frame's values, and its view may have pointed to a local
    // of that call, so both are set before the walk.
    ctx.view = nullptr;
    ctx.alpha = 1;
    DrawWalk walk{*this, ctx};
    for (Canvas* c : roots) {
        if (!c->isScreenSpace() && !camera) continue; // nothing to see a world canvas through
        ctx.view = c->isScreenSpace() ? nullptr : &view;
        walk.Visit(c->gameObject(), 1.0f);
    }
}

} // namespace eng
