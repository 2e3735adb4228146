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

/// The children's sines are inlined and worked out together, in the way that the C library works
/// them out on this processor: with fused multiply-adds or without.
struct Node::Refreshing {
    template <bool fused>
    [[gnu::always_inline]] static void childrenOf(const Node& node) {
        for (const Ref<Node>& child : node.children) {
            if (child->visible && child->transformIsStale)
                child->refreshTransform(sineAndCosineAs<fused>);
        }
    }

#ifdef QUORRIN_FUSED_SINES
    [[QUORRIN_FUSED_SINES]] static void childrenOfWithFusedSines(const Node& node) {
        childrenOf<true>(node);
    }
#endif
};

void Node::refreshChildTransforms() const {
#ifdef QUORRIN_FUSED_SINES
    if (sinesAreFused()) {
        Refreshing::childrenOfWithFusedSines(*this);
        return;
    }
#endif
    Refreshing::childrenOf<false>(*this);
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

// Each way works out the child's transform to the target itself, so that a sprite's goes straight
// into its corners.
[[gnu::always_inline]] inline void Node::visitChild(DrawList& list, const Affine& toTarget,
                                                    Node& child) {
    if (!child.visible)
        return;
    if (!child.children.empty())
        child.visitShown(list, toTarget * child.toParent());
    else if (child.opacity == 0)
        return;
    else if (child.drawnAsSprite)
        static_cast<const Sprite&>(child).drawPicture(list, toTarget * child.toParent());
    else
        child.draw(list, toTarget * child.toParent());
}

void Node::visitShown(DrawList& list, const Affine& toTarget) {
    if (children.empty()) { // Most of them: sprites, letters, slots.
        if (opacity > 0)
            draw(list, toTarget);
        return;
    }

    // The children's transforms first, side by side: the sines of many of them are then worked out
    // together, rather than each holding up its own drawing.
    refreshChildTransforms();
    auto child = children.begin();
    for (; child != children.end() && (*child)->depth < 0; ++child)
        visitChild(list, toTarget, **child);
    if (opacity > 0)
        draw(list, toTarget);
    for (; child != children.end(); ++child)
        visitChild(list, toTarget, **child);
}

} // namespace engine
