#pragma once
// Per-engine rendering state: the back end, the screen size, cameras and renderers, visibility, the picture
// table, fonts and the overlays drawn above the world (UI, placeholders). Made on first use; it runs the
// frame's render stage.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Fonts.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderBackend.h"

namespace eng {

class Camera;
class Renderer;

struct RenderStats {
    int renderers = 0; // listed (enabled, active)
    int visible = 0;   // inside the main camera's view
    int drawn = 0;     // drawn (0 in headless runs)
};

class RenderService : public Engine::Service {
public:
    RenderService();
    ~RenderService() override;

    // ---- back end: null returns to drawing nothing (headless)
    void SetBackend(RenderBackend* backend);
    RenderBackend& backend() { return backend_ ? *backend_ : headless_; }
    // The screen size of headless runs (default 1920 x 1080); a window reports its own.
    void SetHeadlessResolution(int width, int height);
    Vector2 screenSize() { return backend().size(); }
    // What the window shows where no camera draws.
    void SetClearColor(Color c) { clear_ = c; }
    // The window's fullscreen switch; without a window the flag is only kept.
    void SetFullScreenHandler(std::function<void(bool)> handler) { fullScreenHandler_ = std::move(handler); }
    void SetFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    void NoteFullScreen(bool on) { fullScreen_ = on; }
    // The window's resize; without one, SetResolution sets the headless resolution.
    void SetResizeHandler(std::function<void(int, int)> handler) { resizeHandler_ = std::move(handler); }
    void SetResolution(int width, int height);

    // ---- cameras and renderers (called by their enable and disable hooks)
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // The enabled camera tagged "MainCamera", else the first enabled camera, else null.
    Camera* mainCamera();
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);

    // ---- overlays: drawn after the world in rising order, in both back ends (the painter says which)
    int AddOverlay(int order, std::function<void(Painter&)> draw);
    void RemoveOverlay(int token);

    PictureTable& pictures();
    // Reads and checks the pictures' SVG art and that every skeleton's pictures have theirs (at start, before
    // the first scene); false with `error` naming the file when one is missing or broken.
    bool LoadArt(std::string& error);
    FontCache& fonts();
    // Names of what is playing over animated figures (a debug aid).
    bool showCaptions = false;
    const RenderStats& stats() const { return stats_; }

    // The render stage: advance, visibility and its callbacks, drawing, overlays, present.
    void RenderFrame();

private:
    struct ObjectVisibility {
        Handle<GameObject> object;
        int visibleRenderers = 0;
        bool reported = false;
        bool queued = false;
    };
    void SetVisible(Renderer& r, bool visible);
    void DeliverVisibilityChanges();

    HeadlessBackend headless_;
    RenderBackend* backend_ = nullptr;
    Color clear_ = Color::Black();
    bool fullScreen_ = false;
    std::function<void(bool)> fullScreenHandler_;
    std::function<void(int, int)> resizeHandler_;
    int hook_ = 0;

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> drawList_;
    unsigned long nextSequence_ = 1;
    std::unordered_map<const GameObject*, ObjectVisibility> objects_;
    std::vector<const GameObject*> changed_;

    struct Overlay {
        int token;
        int order;
        std::function<void(Painter&)> draw;
    };
    std::vector<Overlay> overlays_;
    int nextToken_ = 1;

    std::unique_ptr<PictureTable> pictures_;
    std::unique_ptr<FontCache> fonts_;
    std::vector<Vector2> scratch_, scratch2_;
    // The frame's visible renderers in drawing order (kept, so a steady frame sorts without allocating).
    struct DrawItem {
        int rank;
        int order;
        float depth;
        unsigned long sequence;
        Renderer* r;
    };
    std::vector<DrawItem> drawItems_;
    RenderStats stats_;
};

} // namespace eng
