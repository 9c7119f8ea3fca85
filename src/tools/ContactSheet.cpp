/*
 * Checks the skins of the skeletons against the loaded art, then paints one posed figure per cell
 * into an off-screen surface and saves it as a PNG. The run builds a headless engine of its own,
 * loads the pictures and collects problems; without an output path it ends there. Otherwise the
 * skeletons become a list of cells, and each cell gets a short-lived game object that is dressed,
 * posed, scaled to fit and painted. Art problems do not stop the drawing, so a sheet can be
 * written even when the result is false.
 */
#include "tools/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlBackend.h"

namespace game {
namespace {

// One cell of the sheet: a skeleton in one skin, completed by a skin of the other kind (a hero's suit with
// its first gun, a gun on the first suit).
struct Cell {
    std::string skeleton;
    std::string caption;
    std::vector<std::string> skins;
};

std::vector<Cell> Cells(const std::string& dataDir) {
    std::vector<Cell> cells;
    eng::ForEachSkeletonFile(dataDir, [&](const eng::SkeletonData& data) {
        // First skin in the data's order whose name starts with the prefix, or an empty string
        // when none does; searching backwards from position 0 can only match at the very start.
        auto firstOf = [&](const char* prefix) -> std::string {
            for (const eng::Skin& s : data.skins())
                if (s.name().rfind(prefix, 0) == 0) return s.name();
            return {};
        };
        bool any = false;
        for (const eng::Skin& s : data.skins()) {
            if (s.name() == "default" || s.name().rfind("fx/", 0) == 0) continue;
            Cell c{data.name(), data.name() + "\n" + s.name(), {s.name()}};
            // With skins "Skin/a", "Weapon/x" and "Weapon/y", the cell for "Skin/a" also wears
            // "Weapon/x", and both weapon cells wear "Skin/a". A skin with neither prefix is shown
            // alone.
            std::string other = s.name().rfind("Skin/", 0) == 0 ? firstOf("Weapon/")
                : s.name().rfind("Weapon/", 0) == 0            ? firstOf("Skin/")
                                                                : "";
            if (!other.empty()) c.skins.push_back(other);
            cells.push_back(std::move(c));
            any = true;
        }
        // A skeleton with no skin left to show still gets one cell, captioned with its name alone.
        if (!any) cells.push_back({data.name(), data.name(), {}});
    });
    return cells;
}

void CheckPictures(const std::string& dataDir, const eng::PictureTable& table, std::vector<std::string>& problems) {
    eng::ForEachSkeletonFile(dataDir, [&](const eng::SkeletonData& data) {
        // Covers the "default" and "fx/" skins too, which get no cell on the sheet. An attachment
        // with an empty picture name is accepted.
        for (const eng::Skin& skin : data.skins())
            for (const auto& [slot, a] : skin.attachments())
                if (!a.picture.empty() && !table.Has(a.picture))
                    problems.push_back(data.name() + " skin \"" + skin.name() + "\" slot \"" + slot +
                                       "\": no picture \"" + a.picture + "\" (art/" + a.picture + ".svg)");
    });
}

} // namespace

bool ContactSheet::Run(std::vector<std::string>& problems) {
    eng::EngineOptions eo;
    eo.headless = true;
    eo.dataDir = options_.dataDir;
    eng::Engine engine(eo);
    auto& render = engine.GetService<eng::RenderService>();
    std::string error;
    if (!render.pictures().LoadArt(options_.dataDir, error)) problems.push_back(error);
    CheckPictures(options_.dataDir, render.pictures(), problems);
    if (options_.outPng.empty()) return problems.empty();

    const std::vector<Cell> cells = Cells(options_.dataDir);
    // Rows round up: 10 cells give 8 columns and (10 + 7) / 8 = 2 rows, so 1440 by 440 pixels at
    // the default cell size. The lower limit of 1 keeps the surface from having no size when there
    // are no cells.
    const int columns = std::max(1, std::min(8, static_cast<int>(cells.size())));
    const int rows = std::max(1, (static_cast<int>(cells.size()) + columns - 1) / columns);
    const int w = columns * options_.cellWidth, h = rows * options_.cellHeight;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        problems.push_back(std::string("cannot make the sheet: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    {
        // Lives in its own block so that it is gone before the renderer it draws with is
        // destroyed.
        eng::SdlBackend backend(renderer, render.fonts(), false);
        backend.BeginFrame({0.16f, 0.18f, 0.24f, 1});
        eng::Painter& painter = backend;
        std::vector<eng::Vector2> scratch, scratch2;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell& cell = cells[i];
            const float cx = static_cast<float>((static_cast<int>(i) % columns) * options_.cellWidth);
            // Here y grows upward, so the first row gets the highest value: with two rows of 220,
            // cell 0 starts at 220 and cell 8 at 0.
            const float cy = static_cast<float>(h - (static_cast<int>(i) / columns + 1) * options_.cellHeight);
            eng::GameObject* go = engine.CreateGameObject(cell.skeleton);
            auto* anim = go->AddComponent<eng::SkeletonAnimation>();
            if (!anim->SetSkeletonData(cell.skeleton)) continue;
            eng::Skin skin("sheet");
            for (const std::string& s : cell.skins)
                if (const eng::Skin* part = anim->skeleton()->data().FindSkin(s)) skin.AddSkin(*part);
            anim->skeleton()->SetSkin(skin);
            anim->skeleton()->SetSlotsToSetupPose();
            // The track must be moved to the chosen time before it is applied, and the world
            // transform worked out after that, or the figure would be built from an older pose.
            if (anim->skeleton()->data().FindAnimation(options_.animation)) {
                anim->state()->SetAnimation(0, options_.animation, true);
                anim->state()->Update(options_.time);
            }
            anim->state()->Apply(*anim->skeleton());
            anim->skeleton()->UpdateWorldTransform();
            eng::SkeletonFigure figure = anim->BuildFigure();
            figure.label.clear();
            // Fit the figure's box into the cell above its caption.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const eng::FigureShape& s : figure.shapes) {
                // Half the diagonal reaches the corners however the shape is turned: a 30 by 40
                // shape gives 25. The box may come out loose but does not cut a corner off.
                float r = 0.5f * std::hypot(s.size.x, s.size.y);
                x0 = std::min(x0, s.center.x - r), x1 = std::max(x1, s.center.x + r);
                y0 = std::min(y0, s.center.y - r), y1 = std::max(y1, s.center.y + r);
            }
            const float area = static_cast<float>(options_.cellHeight) - 40;
            // The tighter direction wins: in a 180 by 220 cell, a box 2 wide and 4 high gets
            // min(164 / 2, 172 / 4) = 43. The 0.01 floor avoids dividing by zero, and a figure
            // without shapes skips the sum because its box was never filled in.
            const float scale = figure.shapes.empty()
                ? 1
                : std::min((static_cast<float>(options_.cellWidth) - 16) / std::max(x1 - x0, 0.01f),
                           (area - 8) / std::max(y1 - y0, 0.01f));
            // Centres the box across the cell and rests its bottom 36 above the cell's lower edge,
            // leaving room for the caption. With y0 = -1 and scale 43 the origin is at cy + 79, so
            // the lowest point lands on cy + 36.
            const eng::Vector2 origin{cx + static_cast<float>(options_.cellWidth) * 0.5f - (x0 + x1) * 0.5f * scale,
                                      cy + 36 - y0 * scale};
            eng::PaintSkeletonFigure(
                painter, figure, [&](eng::Vector2 p) { return origin + p * scale; }, scale, scratch, scratch2);
            painter.DrawText(cell.caption, {cx + static_cast<float>(options_.cellWidth) * 0.5f, cy + 4}, 14,
                             {0.9f, 0.92f, 1, 1}, {0.5f, 0});
            // Counts painted cells only; one whose skeleton data could not be set never gets here.
            ++cells_;
            engine.Destroy(go);
        }
        backend.Flush();
    }
    // SDL may still hold queued draw commands; presenting runs them, so the surface has its pixels
    // before it is saved.
    SDL_RenderPresent(renderer);
    if (IMG_SavePNG(surface, options_.outPng.c_str()) != 0)
        problems.push_back(options_.outPng + ": cannot write the sheet: " + IMG_GetError());
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return problems.empty();
}

} // namespace game
