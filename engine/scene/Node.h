#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/input/Key.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class DrawList;

/// A node's tag: any enumerator or integer.
struct NodeTag {
    static constexpr int none = -1;

    constexpr NodeTag() = default;
    constexpr NodeTag(int number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr NodeTag(Enum enumerator) : value(static_cast<int>(enumerator)) {}

    int value = none;
};

/// Gets the place where a touch began, in screen coordinates. True claims and swallows the touch.
using TouchListener = std::function<bool(Vec2 location)>;
using KeyListener = std::function<void(Key released)>;

/// An element of the scene graph, made by `create` and owned by its parent. A removed node lives
/// to the end of the frame, so a callback may remove its own node or any other.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Run by `create`, once the node can be referred to. False discards the node.
    virtual bool init() { return true; }

    // Placement. A subclass that forwards the virtual operations elsewhere stays put itself: the
    // transform comes from the stored values, never from the getters.
    virtual void setPosition(Vec2 value);
    virtual Vec2 getPosition() const { return position; }
    void setPositionX(float x) { setPosition({x, getPosition().y}); }
    void setPositionY(float y) { setPosition({getPosition().x, y}); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }

    virtual void setScaleXY(Vec2 value);
    virtual Vec2 getScaleXY() const { return scale; }
    void setScale(float uniform) { setScaleXY({uniform, uniform}); }
    void setScaleX(float x) { setScaleXY({x, getScaleXY().y}); }
    float getScaleX() const { return getScaleXY().x; }
    float getScaleY() const { return getScaleXY().y; }

    void setRotation(float clockwiseDegrees) {
        rotation = clockwiseDegrees;
        transformIsStale = true;
    }
    float getRotation() const { return rotation; }

    virtual void setAnchorPoint(Vec2 value);
    virtual Vec2 getAnchorPoint() const { return anchorPoint; }
    virtual void setContentSize(Size value);
    virtual Size getContentSize() const { return contentSize; }

    /// Axis-aligned, in the parent's space, after scale and rotation.
    virtual Rect getBoundingBox() const;

    // A node's own space starts at the bottom-left corner of its content.
    const Affine& toParent() const {
        if (transformIsStale)
            refreshTransform();
        return transform;
    }
    Affine toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }

    // Looks. Hiding a node hides its children; opacity and colour do not pass to them.
    virtual void setVisible(bool value) { visible = value; }
    virtual bool isVisible() const { return visible; }
    virtual void setOpacity(Opacity value) {
        opacity = value;
        shade = premultiply(color, opacity);
    }
    virtual Opacity getOpacity() const { return opacity; }
    virtual void setColor(Color value) {
        color = value;
        shade = premultiply(color, opacity);
    }
    virtual Color getColor() const { return color; }

    // The tree. Children draw by depth, equal depths in the order added, negative ones behind
    // the parent. Removing a node ends its actions and timers, and those of all below it.
    void addChild(Node* child); ///< At the depth that the child has; 0 at first.
    void addChild(Node* child, int childDepth);
    void addChild(Node* child, int childDepth, NodeTag childTag);
    void removeFromParent();
    Node* getParent() const { return parent; }
    /// In drawing order. Adding or removing a child invalidates iterators.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    /// The first direct child with that tag, if it is a `T`.
    template <class T = Node>
    T* getChildByTag(NodeTag wanted) const {
        return dynamic_cast<T*>(findChild(wanted));
    }

    void setDepth(int value);
    int getDepth() const { return depth; }
    void setTag(NodeTag value) { tag = value.value; }
    int getTag() const { return tag; }
    bool hasTag(NodeTag wanted) const { return tag != NodeTag::none && tag == wanted.value; }

    /// Whether the node is in the running scene. Actions, timers and listeners wait for that.
    bool isRunning() const { return running; }

    // Actions (see Actions.h) and timers count from the step after the one that started them.
    void runAction(ActionPtr action);
    void stopAllActions();

    /// A timer is known by its member function; scheduling it again only sets its interval.
    /// An interval of zero means every step, after all per-frame updates.
    template <class T>
    void schedule(void (T::*callback)(float), float interval = 0) {
        startTimer(static_cast<Callback>(callback), interval, true);
    }
    template <class T>
    void scheduleOnce(void (T::*callback)(float), float delay) {
        startTimer(static_cast<Callback>(callback), delay, false);
    }
    template <class T>
    void unschedule(void (T::*callback)(float)) {
        stopTimer(static_cast<Callback>(callback));
    }
    /// Runs `update` every step, before any other timer.
    void scheduleUpdate();
    /// Ends every timer, the per-frame update included.
    void unscheduleAll();
    virtual void update(float /*seconds*/) {}

    /// Holds this node's own actions, timers and listeners, not its children's.
    virtual void pause() { paused = true; }
    virtual void resume() { paused = false; }
    bool isPaused() const { return paused; }

    // Input. Touches go to nodes in reverse drawing order, hidden ones included, wherever on the
    // screen they fall: the listener does its own hit test.
    void addTouchListener(TouchListener listener);
    void addKeyListener(KeyListener listener);
    void removeListeners();

    /// Draws the node and all below it. `parentToTarget` maps the parent's space to the target.
    void visit(DrawList& list, const Affine& parentToTarget);

    using Callback = void (Node::*)(float);

protected:
    /// Draws this node alone, unless it is transparent. `toTarget` maps the node's own space to the
    /// target.
    virtual void draw(DrawList& /*list*/, const Affine& /*toTarget*/) {}

    /// Makes the position that of the bottom-left corner; the anchor is then only the pivot.
    void placeByCorner();

    /// The stored colour and opacity, premultiplied, as a quad takes them.
    Premultiplied getShade() const { return shade; }

private:
    friend class Engine;
    friend class Input;
    friend class Scheduler;
    friend class Sprite;

    struct Listeners {
        std::vector<TouchListener> touch;
        std::vector<KeyListener> key;
    };

    void refreshTransform() const;
    struct Placing;
    /// `visit` for a node known to be visible, with its own transform to the target.
    void visitShown(DrawList& list, const Affine& toTarget);
    struct Drawing;
    Listeners& ownListeners();
    Node* findChild(NodeTag wanted) const;
    void insertChild(Ref<Node> child);
    Ref<Node> takeChild(const Node& child);
    void enter();
    void leave();
    void startTimer(Callback callback, float seconds, bool repeats);
    void stopTimer(Callback callback);

    mutable Affine transform;
    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 anchorPoint;
    Size contentSize;
    float rotation = 0;
    Color color;
    Opacity opacity = opaque;
    Premultiplied shade = premultiply(color, opacity);
    mutable bool transformIsStale = false;
    bool placedByCorner = false;
    bool visible = true;
    bool running = false;
    bool paused = false;
    bool knownToScheduler = false; ///< Spares most nodes the search for their timers.
    bool drawnAsSprite = false;    ///< Set by `Sprite`, which its parent then draws inline.

    int depth = 0;
    int tag = NodeTag::none;
    unsigned orderAdded = 0;
    unsigned childrenAdded = 0;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    std::unique_ptr<Listeners> listeners;
};

/// Hands a node to the engine's autorelease pool.
void autorelease(Ref<Node> node);

/// Makes a node: constructs it from `arguments`, runs `init` and gives it to the autorelease pool,
/// so it lives to the end of the frame unless a parent takes it. Null when `init` fails.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    const auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    if (!node->init())
        return nullptr;
    autorelease(node);
    return node.get();
}

} // namespace engine
