#include "engine/scene/Node.h"

#include "engine/core/Engine.h"
#include "engine/core/Lanes.h"
#include "engine/core/Log.h"
#include "engine/core/Sines.h"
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

/// A node's transform, worked out in vector registers with the same operations as `Affine` would
/// take, to the bit.
struct Node::Placing {
    /// Keeps the axes, and moves the pivot to the position.
    [[gnu::always_inline]] static void withAxes(const Node& node, lanes::Four axes) {
        using namespace lanes;
        const Four pivot = loadHalf(node.anchorPoint) * loadHalf(node.contentSize);
        const Four position = loadHalf(node.position);
        const Four placed = node.placedByCorner ? position + pivot : position;
        // `Affine::applyToOffset` of the pivot turned round, plus the place.
        const Four away = axes * pick<0, 0, 1, 1>(pivot * -1);
        storeAxes(node.transform, axes);
        storeLow(node.transform.origin, away + pick<2, 3, 2, 3>(away) + placed);
        node.transformIsStale = false;
    }

    /// For a rotation that is not 0, with its sine and cosine in the low lanes. As
    /// `Affine::place`: scaled, then turned clockwise.
    [[gnu::always_inline]] static void turned(const Node& node, lanes::Four turn) {
        using namespace lanes;
        const Four turned = pick<1, 0, 0, 1>(turn) * Four{1, -1, 1, 1};
        withAxes(node, turned * pick<0, 0, 1, 1>(loadHalf(node.scale)));
    }

    /// With the sine and cosine that `turn` gives for the rotation.
    template <class Turn>
    [[gnu::always_inline]] static void refresh(const Node& node, Turn turn) {
        if (node.rotation == 0)
            withAxes(node, lanes::Four{node.scale.x, 0, 0, node.scale.y});
        else
            turned(node, lanes::loadHalf(turn(node.rotation)));
    }
};

void Node::refreshTransform() const {
    Placing::refresh(*this, sineAndCosine);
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

/// A node's children, drawn: their transforms first, then their quads.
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

    /// After the children's transforms are refreshed.
    [[gnu::always_inline]] static void childrenOf(Node& node, DrawList& list,
                                                  const Affine& nodeToTarget) {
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

    // The children's transforms come first, side by side: the sines of four turned ones are then
    // worked out together, in the lanes of vector registers, rather than each holding up its own
    // drawing.
    [[gnu::always_inline]] static void refreshChildren(const Node& node) {
        const Node* turned[4];
        int waiting = 0;
        for (const Ref<Node>& child : node.children) {
            if (!child->visible || !child->transformIsStale)
                continue;
            if (child->rotation == 0) {
                Placing::refresh(*child, sineAndCosine);
                continue;
            }
            turned[waiting] = child.get();
            if (++waiting < 4)
                continue;
            waiting = 0;
            lanes::Four sines, cosines;
            sinesAndCosines(lanes::Four{turned[0]->rotation, turned[1]->rotation,
                                        turned[2]->rotation, turned[3]->rotation},
                            sines, cosines);
            const lanes::Four first = __builtin_shufflevector(sines, cosines, 0, 4, 1, 5);
            const lanes::Four second = __builtin_shufflevector(sines, cosines, 2, 6, 3, 7);
            using lanes::pick;
            Placing::turned(*turned[0], first);
            Placing::turned(*turned[1], pick<2, 3, 2, 3>(first));
            Placing::turned(*turned[2], second);
            Placing::turned(*turned[3], pick<2, 3, 2, 3>(second));
        }
        for (int index = 0; index < waiting; ++index)
            Placing::refresh(*turned[index], sineAndCosine);
    }
};

void Node::visitShown(DrawList& list, const Affine& toTarget) {
    if (children.empty()) { // Most of them: sprites, letters, slots.
        if (opacity > 0)
            draw(list, toTarget);
        return;
    }
    Drawing::refreshChildren(*this);
    Drawing::childrenOf(*this, list, toTarget);
}

} // namespace engine
