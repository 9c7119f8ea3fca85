/*
 * Draws one frame each time the engine reaches its Render stage. Renderers advance and are tested
 * against the main camera's view, then the visible ones are sorted and drawn, with the overlays on
 * top. Visibility is counted per game object, and the hooks that report a change run between the
 * test and the drawing, so they can still affect the frame. Cameras and renderers are held as
 * plain pointers and must be removed before they are destroyed.
 */
#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/anim/SkeletonArt.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

RenderService::RenderService() {
    // The callback captures this, so the hook must not outlive the service. The destructor removes
    // it, and uses TryGet because the engine may already be gone by then.
    hook_ = Engine::Get().AddStageHook(FrameStage::Render, [this] { RenderFrame(); });
}

RenderService::~RenderService() {
    if (Engine* e = Engine::TryGet()) e->RemoveStageHook(hook_);
}

void RenderService::SetBackend(RenderBackend* backend) { backend_ = backend; }

void RenderService::SetHeadlessResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen resolution {}x{} ignored: both sides must be positive", width, height);
        return;
    }
    headless_.SetSize({static_cast<float>(width), static_cast<float>(height)});
}

void RenderService::SetResolution(int width, int height) {
    // Without a handler the size goes to the headless backend, whose setter ignores sides of zero
    // or less.
    if (resizeHandler_) resizeHandler_(width, height);
    else SetHeadlessResolution(width, height);
}

void RenderService::SetFullScreen(bool on) {
    if (fullScreenHandler_) fullScreenHandler_(on);
    else fullScreen_ = on;
}

// ---------------------------------------------------------------- cameras and renderers

void RenderService::AddCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderService::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

Camera* RenderService::mainCamera() {
    // Cameras stay in the order they were added, so the first one tagged wins, and with no tag the
    // oldest is used. Null when there are none.
    for (Camera* c : cameras_)
        if (c->CompareTag("MainCamera")) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderService::AddRenderer(Renderer& r) {
    if (r.slot_ >= 0) return;
    // slot_ is the renderer's index in renderers_, or negative while it is not registered.
    // sequence_ records the order of adding, which the array loses when RemoveRenderer moves
    // entries.
    r.slot_ = static_cast<int>(renderers_.size());
    r.sequence_ = nextSequence_++;
    renderers_.push_back(&r);
}

void RenderService::RemoveRenderer(Renderer& r) {
    if (r.slot_ < 0) return;
    // Done while the renderer is still registered, so its object's count drops and the object can
    // get its OnBecameInvisible call at the next delivery.
    if (r.visible_) SetVisible(r, false);
    size_t slot = static_cast<size_t>(r.slot_);
    // Fills the gap with the last entry instead of shifting the rest: removing A from A, B, C
    // leaves C, B. slot_ is reset last because r may itself be the last entry.
    Renderer* last = renderers_.back();
    renderers_[slot] = last;
    last->slot_ = static_cast<int>(slot);
    renderers_.pop_back();
    r.slot_ = -1;
}

void RenderService::SetVisible(Renderer& r, bool visible) {
    // Call this only when the state really changes, as both callers check; a repeated call with
    // the same value would count the renderer twice.
    r.visible_ = visible;
    GameObject* go = &r.gameObject();
    ObjectVisibility& entry = objects_[go];
    // Objects are keyed by address, and a new object can get the address of a dead one. The handle
    // tells them apart, so an old count is not carried over.
    if (entry.object.Get() != go) entry = ObjectVisibility{Handle<GameObject>(go)}; // new, or left by a dead object
    entry.visibleRenderers += visible ? 1 : -1;
    if (!entry.queued) {
        entry.queued = true;
        changed_.push_back(go);
    }
}

void RenderService::DeliverVisibilityChanges() {
    std::vector<std::pair<Handle<GameObject>, bool>> calls;
    std::vector<const GameObject*> changed;
    // Taking the list first means that changes caused by the hooks below are queued for the next
    // delivery.
    changed.swap(changed_);
    for (const GameObject* key : changed) {
        auto it = objects_.find(key);
        if (it == objects_.end()) continue;
        ObjectVisibility& entry = it->second;
        entry.queued = false;
        if (!entry.object.Get()) {
            objects_.erase(it);
            continue;
        }
        // Only the net result counts: if one renderer of an object appears while another
        // disappears, the count stays at 1 and no hook is called.
        bool now = entry.visibleRenderers > 0;
        if (now != entry.reported) {
            entry.reported = now;
            calls.emplace_back(entry.object, now);
        }
        // Entries without visible renderers are dropped to keep the map small. The pending call
        // holds its own handle and does not need the entry.
        if (!now) objects_.erase(it);
    }
    // Hooks may switch objects off or destroy them: look everything up again through handles.
    std::vector<Handle<Component>> components;
    for (auto& [handle, visible] : calls) {
        GameObject* go = handle.Get();
        if (!go) continue;
        components.clear();
        // A snapshot of handles, because a hook may add or destroy components while the list is
        // being walked.
        for (const auto& c : go->components()) components.emplace_back(c.get());
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            if (visible) c->OnBecameVisible();
            else c->OnBecameInvisible();
        }
    }
}

// ---------------------------------------------------------------- overlays, data

int RenderService::AddOverlay(int order, std::function<void(Painter&)> draw) {
    int token = nextToken_++;
    // Lower orders draw first, and upper_bound puts a new overlay after those of equal order, so
    // the later one ends up on top.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const Overlay& x) { return o < x.order; });
    overlays_.insert(at, Overlay{token, order, std::move(draw)});
    return token;
}

void RenderService::RemoveOverlay(int token) {
    // Only empties the function and leaves the entry in place, so removing an overlay during the
    // overlay loop does not shift the others. RenderFrame erases it afterwards.
    for (auto& o : overlays_)
        if (o.token == token) o.draw = nullptr;
}

PictureTable& RenderService::pictures() {
    if (!pictures_) {
        pictures_ = std::make_unique<PictureTable>();
        const std::string& dir = Engine::Get().dataDir();
        if (dir.empty()) pictures_->Read(Json::object(), "<no data folder>");
        else pictures_->LoadFile(dir + "/pictures.json");
    }
    return *pictures_;
}

bool RenderService::LoadArt(std::string& error) {
    const std::string& dir = Engine::Get().dataDir();
    // No data folder counts as success. The skeleton check comes second so that it sees a table
    // that already holds the art folder's pictures.
    return dir.empty() || (pictures().LoadArt(dir, error) && CheckSkeletonPictures(dir, pictures(), error));
}

FontCache& RenderService::fonts() {
    if (!fonts_) {
        fonts_ = std::make_unique<FontCache>();
        fonts_->Load(Engine::Get().dataDir());
    }
    return *fonts_;
}

// ---------------------------------------------------------------- the frame

void RenderService::RenderFrame() {
    Engine& engine = Engine::Get();
#ifndef NDEBUG
    if (Input::GetKeyDown(Key::F3)) showCaptions = !showCaptions; // debug builds: names over figures
#endif
    const float dt = engine.clocks().deltaTime;
    // Goes by index and rereads the size, so renderers_ may be reallocated during Advance without
    // leaving an invalid iterator.
    for (size_t i = 0; i < renderers_.size(); ++i)
        if (renderers_[i]->advances_) renderers_[i]->Advance(dt);

    Camera* camera = mainCamera();
    const Vector2 screen = screenSize();
    View view;
    if (camera) view = View::Of(*camera, screen);
    for (Renderer* r : renderers_) {
        Rect b;
        // Without a camera every renderer counts as not visible. The flags are only recorded here;
        // the hooks wait until the loop over renderers_ is done.
        bool visible = camera && r->ComputeBounds(b) && b.Overlaps(view.worldRect);
        if (visible != r->visible_) SetVisible(*r, visible);
    }
    DeliverVisibilityChanges();

    // The hooks may have moved or switched off the camera.
    camera = mainCamera();
    // Only the camera and view are renewed; the bounds test is not run again until the next frame.
    if (camera) view = View::Of(*camera, screen);
    RenderBackend& out = backend();
    out.BeginFrame(camera ? camera->backgroundColor : clear_);
    stats_ = {};
    stats_.renderers = static_cast<int>(renderers_.size());
    for (Renderer* r : renderers_) stats_.visible += r->visible_ ? 1 : 0;
    // A backend that draws no pixels skips sorting and drawing, but the visible count above and
    // the overlays below still run.
    if (camera && out.drawsPixels()) {
        using Item = DrawItem;
        std::vector<Item>& items = drawItems_;
        items.clear();
        items.reserve(static_cast<size_t>(stats_.visible));
        PictureTable& table = pictures();
        const Vector3 forward = camera->transform().rotation() * Vector3::Forward();
        for (Renderer* r : renderers_) {
            if (!r->visible_) continue;
            // The layer's rank is looked up again only when the name changes, which saves a string
            // lookup per renderer and frame.
            if (r->rankedLayer_ != r->sortingLayerName) {
                r->rankedLayer_ = r->sortingLayerName;
                r->layerRank_ = table.SortingLayerRank(r->sortingLayerName);
            }
            // Distance along the camera's forward direction, not straight-line distance, so
            // objects on a plane facing the camera tie however far to the side they are.
            float depth = Vector3::Dot(r->transform().position() - view.position, forward);
            items.push_back({r->layerRank_, r->sortingOrder, depth, r->sequence_, r});
        }
        // Back to front: sorting layer, order in layer, then farther from the camera first.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.rank != b.rank) return a.rank < b.rank;
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
            // std::sort does not keep the order of equal items, so the order of adding settles
            // ties and overlapping figures do not swap between frames.
            return a.sequence < b.sequence;
        });
        RenderContext context{out, view, fonts(), table, scratch_, scratch2_};
        // Items hold plain Renderer pointers, so none of these renderers may be destroyed before
        // the loop ends.
        for (const Item& item : items) item.r->Draw(context);
        stats_.drawn = static_cast<int>(items.size());
    }
    for (size_t i = 0; i < overlays_.size(); ++i) {
        // Runs from a copy, so the function stays alive even if the overlay removes itself or the
        // vector reallocates.
        auto draw = overlays_[i].draw; // an overlay may add or remove overlays
        if (draw) draw(out);
    }
    std::erase_if(overlays_, [](const Overlay& o) { return !o.draw; });
    out.EndFrame();
}

} // namespace eng
