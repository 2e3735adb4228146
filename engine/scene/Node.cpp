#include "engine/scene/Node.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

Scheduler& scheduler() {
    return Engine::get().scheduler();
}

} // namespace

void autorelease(Ref<Node> node) {
    Engine::get().autorelease(std::move(node));
}

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : children)
        child->parent = nullptr;
}

// Placement

void Node::setPosition(Vec2 value) {
    position = value;
    transformIsStale = true;
}

void Node::setScaleXY(Vec2 value) {
    scale = value;
    transformIsStale = true;
}

void Node::setAnchorPoint(Vec2 value) {
    anchorPoint = value;
    transformIsStale = true;
}

void Node::setContentSize(Size value) {
    contentSize = value;
    transformIsStale = true;
}

void Node::placeByCorner() {
    placedByCorner = true;
    transformIsStale = true;
}

Rect Node::getBoundingBox() const {
    return toParent().apply(Rect{0, 0, contentSize.width, contentSize.height});
}

template <class Turn>
[[gnu::always_inline]] inline void Node::refreshTransform(Turn turn) const {
    const Affine turned = Affine::place({}, rotation, scale, turn);
    const Vec2 pivot{anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
    const Vec2 placed = placedByCorner ? position + pivot : position;
    transform = {turned.xAxis, turned.yAxis, turned.applyToOffset(pivot * -1) + placed};
    transformIsStale = false;
}

void Node::refreshTransform() const {
    refreshTransform(sineAndCosine);
}

Affine Node::toWorld() const {
    return parent ? parent->toWorld() * toParent() : toParent();
}

// The tree

void Node::addChild(Node* child) {
    addChild(child, child ? child->depth : 0);
}

void Node::addChild(Node* child, int childDepth) {
    addChild(child, childDepth, child ? child->tag : NodeTag::none);
}

void Node::addChild(Node* child, int childDepth, NodeTag childTag) {
    if (!child || child->parent) {
        warn("addChild: the node is null or has a parent already");
        return;
    }
    child->parent = this;
    child->depth = childDepth;
    child->tag = childTag.value;
    child->orderAdded = childrenAdded++;
    insertChild(child->shared_from_this());
    if (running)
        child->enter();
}

void Node::removeFromParent() {
    if (!parent)
        return;
    autorelease(parent->takeChild(*this));
    parent = nullptr;
    leave();
}

void Node::setDepth(int value) {
    depth = value;
    if (parent)
        parent->insertChild(parent->takeChild(*this));
}

Node* Node::findChild(NodeTag wanted) const {
    const auto found = std::ranges::find_if(
        children, [&](const Ref<Node>& child) { return child->hasTag(wanted); });
    return found == children.end() ? nullptr : found->get();
}

void Node::insertChild(Ref<Node> child) {
    const auto order = [](const Ref<Node>& node) {
        return std::pair(node->depth, node->orderAdded);
    };
    const auto place = std::ranges::upper_bound(children, order(child), {}, order);
    children.insert(place, std::move(child));
}

Ref<Node> Node::takeChild(const Node& child) {
    const auto place = std::ranges::find(children, &child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*place);
    children.erase(place);
    return taken;
}

void Node::enter() {
    running = true;
    for (const Ref<Node>& child : children)
        child->enter();
}

void Node::leave() {
    running = false;
    stopAllActions();
    unscheduleAll();
    knownToScheduler = false;
    for (const Ref<Node>& child : children)
        child->leave();
}

// Actions, timers and listeners

void Node::runAction(ActionPtr action) {
    scheduler().addAction(*this, std::move(action));
}

void Node::stopAllActions() {
    if (knownToScheduler)
        scheduler().stopActions(*this);
}

void Node::startTimer(Callback callback, float seconds, bool repeats) {
    scheduler().addTimer(*this, callback, seconds, repeats);
}

void Node::stopTimer(Callback callback) {
    scheduler().stopTimer(*this, callback);
}

void Node::scheduleUpdate() {
    scheduler().addUpdate(*this);
}

void Node::unscheduleAll() {
    if (knownToScheduler)
        scheduler().stopTimers(*this);
}

Node::Listeners& Node::ownListeners() {
    if (!listeners)
        listeners = std::make_unique<Listeners>();
    return *listeners;
}

void Node::addTouchListener(TouchListener listener) {
    ownListeners().touch.push_back(std::move(listener));
}

void Node::addKeyListener(KeyListener listener) {
    ownListeners().key.push_back(std::move(listener));
}

void Node::removeListeners() {
    listeners = nullptr;
}

// Drawing

void Node::visit(DrawList& list, const Affine& parentToTarget) {
    if (visible)
        visitShown(list, parentToTarget * toParent());
}

/// The loop over a node's children. It is built twice where the C library's sines take fused
/// multiply-adds: once for processors with them, whose sines are then inlined as the library works
/// them out, and once for the others.
struct Node::Drawing {
    // Each way works out the child's transform to the target itself, so that a sprite's goes
    // straight into its corners.
    [[gnu::always_inline]] static void child(DrawList& list, const Affine& toTarget,
                                             const DrawList::Outer& outer, Node& child) {
        if (!child.visible)
            return;
        if (!child.children.empty())
            child.visitShown(list, toTarget * child.toParent());
        else if (child.opacity == 0)
            return;
        else if (child.drawnAsSprite)
            static_cast<const Sprite&>(child).drawPicture(list, outer, child.toParent());
        else
            child.draw(list, toTarget * child.toParent());
    }

    template <bool fused>
    [[gnu::always_inline]] static void childrenOf(Node& node, DrawList& list,
                                                  const Affine& nodeToTarget) {
        // The children's transforms first, side by side: the sines of many of them are then
        // worked out together, rather than each holding up its own drawing.
        for (const Ref<Node>& child : node.children) {
            if (child->visible && child->transformIsStale)
                child->refreshTransform(sineAndCosineAs<fused>);
        }

        // Copied, so that it is not read again after every quad: the vertices written could
        // alias it.
        const Affine toTarget = nodeToTarget;
        const DrawList::Outer outer(toTarget);
        auto each = node.children.begin();
        const auto end = node.children.end();
        for (; each != end && (*each)->depth < 0; ++each)
            child(list, toTarget, outer, **each);
        if (node.opacity > 0)
            node.draw(list, nodeToTarget);
        for (; each != end; ++each)
            child(list, toTarget, outer, **each);
    }

#ifdef QUORRIN_FUSED_SINES
    [[QUORRIN_FUSED_SINES]] static void childrenWithFusedSinesOf(Node& node, DrawList& list,
                                                                 const Affine& toTarget) {
        childrenOf<true>(node, list, toTarget);
    }
#endif
};

void Node::visitShown(DrawList& list, const Affine& toTarget) {
    if (children.empty()) { // Most of them: sprites, letters, slots.
        if (opacity > 0)
            draw(list, toTarget);
        return;
    }
#ifdef QUORRIN_FUSED_SINES
    if (sinesAreFused()) {
        Drawing::childrenWithFusedSinesOf(*this, list, toTarget);
        return;
    }
#endif
    Drawing::childrenOf<false>(*this, list, toTarget);
}

} // namespace engine
