// Image: a sprite drawn in an interface rectangle, tinted by `color`. A filled image shows the
// fraction `fillAmount` (0..1) of itself, along `fillMethod` from `fillOrigin`.
#pragma once
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace tabby {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;  // drawn instead of `sprite` while set
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;  // kept in 0..1 (SetFillAmount; direct writes are clamped at the UI pass)
    bool preserveAspect = false;

    void SetFillAmount(float f) { fillAmount = Clamp01(f); }
    // The sprite drawn: the override when set, else `sprite`.
    Sprite* activeSprite() const;
    // Sets the rectangle's size to the drawn sprite's pixel size (nothing without a sprite).
    void SetNativeSize();
    void SetSprite(Sprite* s) { sprite = Ref<Sprite>(s); }

    void Awake() override { SetFillAmount(fillAmount); }
    void UIPass() override { SetFillAmount(fillAmount); }

    TABBY_COMPONENT_OF(Image, Graphic,
                       FIELDS(sprite, overrideSprite, type, fillMethod, fillOrigin, fillClockwise, fillAmount,
                              preserveAspect) METHODS(SetFillAmount, SetNativeSize))
};

// RawImage: a whole texture drawn in an interface rectangle.
class RawImage : public Graphic {
public:
    std::string texture;  // Texture asset name
    Rect uvRect{0, 0, 1, 1};
    TABBY_COMPONENT_OF(RawImage, Graphic, FIELDS(texture, uvRect))
};

}  // namespace tabby
