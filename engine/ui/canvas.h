// Canvas: the root of an interface. A root canvas covers the screen; its content is laid out
// in reference units (`referenceResolution`) and scaled to the screen, matching width (0),
// height (1) or in between (`matchWidthOrHeight`). Canvases draw in increasing `sortingOrder`;
// within a canvas, later children draw on top of earlier ones.
#pragma once
#include "engine/core/component.h"

namespace tabby {

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per reference unit at the current screen size.
    float scaleFactor() const;
    // The canvas size in reference units (the screen divided by the scale factor).
    Vec2 canvasSize() const;
    bool isRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(Canvas, Behaviour, FIELDS(renderMode, referenceResolution, matchWidthOrHeight, sortingOrder))
};

// The enabled canvases of a world, in enable order (engine/core/enabled_registry.h).
template <class T>
class EnabledRegistry;
using CanvasRegistry = EnabledRegistry<Canvas>;

}  // namespace tabby
