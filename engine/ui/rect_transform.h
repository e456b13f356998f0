// RectTransform: the interface layout of an object, beside its Transform. The rectangle is
// placed in the parent's rectangle (the canvas area for top-level elements): the anchors
// mark a box in the parent (fractions 0..1 of its size), `sizeDelta` is added to that box's
// size, and the pivot (fractions of the own rectangle) sits at the point of the anchor box
// picked by the pivot, moved by `anchoredPosition`. Units are the canvas reference units.
//
// The Transform's local position and `anchoredPosition` are two views of one place: writing
// either is seen through the other at the next layout (any screen-rect query or the frame's
// UI sync). The Transform's local scale scales the rectangle about its pivot; its rotation about
// z turns the element and its children about the pivot as drawn, but is not taken into account
// in hit testing (the screen rectangle stays upright).
#pragma once
#include <cmath>

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace tabby {

class Canvas;

// Placement of an element in screen pixels: where its pivot is, how many pixels one of its
// units covers, and its rectangle relative to the pivot (in its own units).
struct UIFrame {
    Vec2 pivotScreen{0, 0};
    Vec2 scale{1, 1};
    Rect localRect;
    float angle = 0;  // turn about the pivot as drawn, radians counter-clockwise (z rotations summed)
    // A point given in this element's units relative to its pivot, on the screen (turned).
    Vec2 ToScreen(Vec2 local) const {
        const Vec2 p = scale * local;
        if (angle == 0) return pivotScreen + p;
        const float c = std::cos(angle), s = std::sin(angle);
        return pivotScreen + Vec2{p.x * c - p.y * s, p.x * s + p.y * c};
    }
    Rect screenRect() const {
        return Rect::MinMax(pivotScreen + scale * localRect.min(), pivotScreen + scale * localRect.max());
    }
};

class RectTransform : public Component {
public:
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};

    // anchoredPosition with the Transform's local z.
    Vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vec3& p);
    void SetAnchoredPosition(const Vec2& p) { anchoredPosition = p; }

    // The rectangle in own units with its lower-left corner relative to the pivot:
    // x = -pivot.x * width, y = -pivot.y * height.
    Rect rect() const;
    // The rectangle on the screen in pixels (lower left origin).
    Rect ScreenRect() const;
    // Corners on the screen in pixels (z 0): lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vec3 corners[4]) const;
    // Whether a screen point lies inside the rectangle.
    bool ContainsScreenPoint(Vec2 screenPoint) const { return ScreenRect().Contains(screenPoint); }
    // The root canvas above this element, or null.
    Canvas* canvas() const;

    // Layout of this element from its parent's frame (used by the raycaster's walk down the
    // hierarchy, which already holds the parent's frame); brings the Transform in line.
    UIFrame FrameIn(const UIFrame& parent);
    // Layout from scratch, walking up to the canvas.
    UIFrame Frame() const;

    TABBY_COMPONENT_OF(RectTransform, Component, FIELDS(anchoredPosition, sizeDelta, pivot, anchorMin, anchorMax))

private:
    Vec2 lastAnchored_{0, 0};  // anchoredPosition as of the last layout
    Vec3 lastLocal_{0, 0, 0};  // the Transform's local position written by the last layout
    bool synced_ = false;
};

// The frame of any object of an interface: a root canvas covers the screen; an object
// without a RectTransform has its parent's rectangle moved by its local position (and scaled
// by its local scale); an object outside any canvas lays out against the whole screen in pixels.
UIFrame UIFrameOf(GameObject* go);
UIFrame ScreenFrame();
UIFrame RootCanvasFrame(const Canvas& c);
// The frame of a child of `parentFrame` (RectTransform, canvas or plain object).
UIFrame ChildFrame(GameObject* child, const UIFrame& parentFrame);

}  // namespace tabby
