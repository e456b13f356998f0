/*
 * Turns anchors, pivots and local transforms into placements on the screen, one frame per object.
 * UIFrameOf climbs the parents to a root canvas, or to the whole screen when there is none, and
 * ChildFrame then carries the frame back down level by level. The RectTransform step also writes
 * to the object, settling anchoredPosition against the Transform's local position, so even const
 * queries such as rect() may move Transforms along the chain.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace tabby {

UIFrame ScreenFrame() {
    Vec2 s{float(Screen::width()), float(Screen::height())};
    return UIFrame{s * 0.5f, {1, 1}, Rect{-s.x * 0.5f, -s.y * 0.5f, s.x, s.y}};
}

UIFrame RootCanvasFrame(const Canvas& c) {
    float f = c.scaleFactor();
    Vec2 size = c.canvasSize();
    Vec2 screen{float(Screen::width()), float(Screen::height())};
    return UIFrame{screen * 0.5f, {f, f}, Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

namespace {
// The turn a transform adds about z, in radians (0 for an unrotated one, the common case).
float ZTurn(const Transform* t) {
    // Exact for a turn about z alone: a quarter turn has z = w = 0.707, and 2 * atan2(0.707,
    // 0.707) is pi/2.
    const Quat q = t->localRotation();
    if (q.z == 0) return 0;
    return 2 * std::atan2(q.z, q.w);
}
}  // namespace

UIFrame ChildFrame(GameObject* child, const UIFrame& parent) {
    if (auto* rt = child->GetComponent<RectTransform>()) return rt->FrameIn(parent);
    // A plain object: its parent's rectangle moved by its local position.
    Transform* t = child->transform();
    Vec2 lp{t->localPosition().x, t->localPosition().y};
    Vec2 ls{t->localScale().x, t->localScale().y};
    // Keeps the divisions by scale below finite.
    if (ls.x == 0) ls.x = 1e-6f;
    if (ls.y == 0) ls.y = 1e-6f;
    UIFrame f;
    f.pivotScreen = parent.ToScreen(lp);
    f.scale = parent.scale * ls;
    f.angle = parent.angle + ZTurn(t);
    Rect r = parent.localRect;
    // Dividing by the scale cancels it in f.scale, so the pixel size stays the parent's: 100 units
    // at scale 2 become 50 units twice as large.
    f.localRect = Rect{r.x / ls.x, r.y / ls.y, r.width / ls.x, r.height / ls.y};
    return f;
}

UIFrame UIFrameOf(GameObject* go) {
    if (auto* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) return RootCanvasFrame(*c);
    Transform* p = go->transform()->parent();
    UIFrame parent = p ? UIFrameOf(p->gameObject()) : ScreenFrame();
    return ChildFrame(go, parent);
}

UIFrame RectTransform::FrameIn(const UIFrame& parent) {
    Rect pr = parent.localRect;
    Vec2 boxMin = pr.min() + anchorMin * pr.size();
    Vec2 boxMax = pr.min() + anchorMax * pr.size();
    // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give 180; equal anchors leave
    // an empty box, and sizeDelta is the size itself.
    Vec2 size = sizeDelta + (boxMax - boxMin);
    Vec2 ref = boxMin + pivot * (boxMax - boxMin);

    // The Transform's local position and anchoredPosition describe one place: whichever was
    // written since the last layout wins, and the other follows.
    Transform* t = transform();
    Vec3 local = t->localPosition();
    // The Transform wins only when it alone changed; if both were written, or no layout has run
    // yet, anchoredPosition wins.
    if (synced_ && anchoredPosition == lastAnchored_ && local != lastLocal_)
        anchoredPosition = Vec2(local.x, local.y) - ref;
    Vec2 pivotLocal = ref + anchoredPosition;
    Vec3 wanted{pivotLocal.x, pivotLocal.y, local.z};
    if (wanted != local) t->setLocalPosition(wanted);
    lastAnchored_ = anchoredPosition;
    lastLocal_ = wanted;
    synced_ = true;

    Vec2 ls{t->localScale().x, t->localScale().y};
    UIFrame f;
    f.pivotScreen = parent.ToScreen(pivotLocal);
    f.scale = parent.scale * ls;
    f.angle = parent.angle + ZTurn(t);
    f.localRect = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return f;
}

UIFrame RectTransform::Frame() const { return UIFrameOf(gameObject()); }

Vec3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition.x, anchoredPosition.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vec3& p) {
    anchoredPosition = {p.x, p.y};
    Vec3 l = transform()->localPosition();
    if (l.z != p.z) {
        l.z = p.z;
        transform()->setLocalPosition(l);
        // With anchoredPosition unchanged, the new z alone would otherwise count as a move of the
        // Transform and have anchoredPosition recomputed from x and y.
        lastLocal_.z = p.z;
    }
}

Rect RectTransform::rect() const { return Frame().localRect; }

Rect RectTransform::ScreenRect() const { return Frame().screenRect(); }

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    UIFrame f = Frame();
    Rect r = f.localRect;
    Vec2 pts[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) {
        Vec2 s = f.pivotScreen + f.scale * pts[i];
        corners[i] = {s.x, s.y, 0};
    }
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // Does not stop at the first canvas, so the outermost one is returned.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace tabby
