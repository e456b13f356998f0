// Broadphase upkeep: Bullet's box tree grows one leaf at a time, each new leaf placed beside the
// nearest one. Colliders added in rows (a scene loading, a town laid out on a grid) make a tree
// hundreds of levels deep, and every insertion, ray cast and per-step tidy pass walks it. After
// a batch of additions the trees are rebuilt top-down, once the new leaves have settled into the
// tree of resting objects.
#include "engine/physics/internal/physics_world_impl.h"

namespace tabby {

namespace {
// Fewer new leaves than this keep the tree near enough to balanced.
constexpr size_t kRebuildAfterInserts = 256;
// Bullet moves a leaf that stopped changing to the tree of resting objects after this many steps.
constexpr int kStepsToSettle = btDbvtBroadphase::STAGECOUNT;
// Leaves per group below which the rebuild pairs boxes bottom-up (cost grows with its cube).
constexpr int kBottomUpGroup = 8;
}  // namespace

void PhysicsWorld::Impl::RebuildTrees() {
    broadphase.m_sets[0].optimizeTopDown(kBottomUpGroup);
    broadphase.m_sets[1].optimizeTopDown(kBottomUpGroup);
    broadphase.m_fixedleft = 0;  // freshly built: no incremental passes over it are owed
    treeInserts = 0;
    treeLeavesAtRebuild = size_t(broadphase.m_sets[0].m_leaves + broadphase.m_sets[1].m_leaves);
}

void PhysicsWorld::Impl::NoteTreeInsert() {
    ++treeInserts;
    stepsSinceInsert = 0;
    // While a scene loads, keep the growing tree balanced: rebuilt each time it doubles, so the
    // rebuilds cost as much as the insertions together.
    if (treeInserts >= kRebuildAfterInserts && treeInserts >= treeLeavesAtRebuild) RebuildTrees();
}

void PhysicsWorld::Impl::TidyTreesAfterStep() {
    if (stepsSinceInsert < kStepsToSettle) ++stepsSinceInsert;
    if (stepsSinceInsert == kStepsToSettle && treeInserts >= kRebuildAfterInserts) RebuildTrees();
}

}  // namespace tabby
