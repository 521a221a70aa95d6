/*
 * Collects the texture draws of one pass in a shared list. RunPass resets the count and calls the
 * drawers, whose DrawTexture calls fill the slots again from the front.
 */
#include "engine/ui/GUI.h"

#include "engine/render/Material.h"

namespace engine {
namespace {

struct GuiState {
    ListenerList<IOnGUI> drawers;
    std::vector<GUI::TextureDraw> draws;
    std::size_t used = 0;  // draws of this pass; the rest is kept room
};

GuiState& State() {
    static GuiState state;
    return state;
}

}  // namespace

void GUI::AddDrawer(IOnGUI* drawer) { State().drawers.Add(drawer); }
void GUI::RemoveDrawer(IOnGUI* drawer) { State().drawers.Remove(drawer); }

void GUI::DrawTexture(const Rect& screenRect, const std::string& texture, const Material* material) {
    GuiState& s = State();
    // Grows only when a pass draws more than any before; otherwise an old slot is overwritten, and
    // its string's room reused.
    if (s.used == s.draws.size()) s.draws.emplace_back();
    TextureDraw& d = s.draws[s.used++];
    d.rect = screenRect;
    d.texture = texture;
    d.color = material ? material->color() : Color(1, 1, 1, 1);
}

void GUI::RunPass() {
    GuiState& s = State();
    s.used = 0;
    s.drawers.ForEach([](IOnGUI& d) { d.OnGUI(); });
}

std::span<const GUI::TextureDraw> GUI::draws() {
    const GuiState& s = State();
    // Points into the shared list, so use it before the next pass or DrawTexture call.
    return {s.draws.data(), s.used};
}

}  // namespace engine
