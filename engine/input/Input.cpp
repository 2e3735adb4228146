/*
 * Sends each waiting event through the scene's listening nodes, from the topmost down. A key
 * release goes to all of them that are still running and not paused, while a touch stops at the
 * first listener that returns true.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::deliver(Node* scene) {
    // Taken out first, so an event posted by a listener waits for the next call.
    const std::vector<Event> events = std::exchange(waiting, {});
    if (!scene)
        return;
    // The nodes are gathered anew for each event, as a listener may have changed the tree.
    for (const Event& event : events)
        for (const Node* node : listeningNodes(*scene))
            if (offer(*node, event))
                break;
}

bool Input::offer(const Node& node, const Event& event) {
    // An earlier listener may have removed or paused the node.
    if (!node.listeners || !node.running || node.paused)
        return false;

    // A copy, since a listener may remove itself.
    const Node::Listeners listeners = *node.listeners;
    if (const Key* key = std::get_if<Key>(&event)) {
        for (const KeyListener& listener : listeners.key)
            listener(*key);
        return false;
    }
    return std::ranges::any_of(listeners.touch, [&](const TouchListener& listener) {
        return listener(std::get<Vec2>(event));
    });
}

void Input::removeListenersUnder(Node& root) {
    for (Node* node : listeningNodes(root))
        node->removeListeners();
}

std::vector<Node*> Input::listeningNodes(Node& root) {
    std::vector<Node*> nodes;
    collect(root, nodes);
    return nodes;
}

void Input::collect(Node& node, std::vector<Node*>& nodes) {
    // Relies on `children` being sorted by rising depth. With depths -1, 0 and 2 the order is 2,
    // 0, the node itself, then -1.
    auto child = node.children.rbegin();
    for (; child != node.children.rend() && (*child)->depth >= 0; ++child)
        collect(**child, nodes);
    if (node.listeners)
        nodes.push_back(&node);
    for (; child != node.children.rend(); ++child)
        collect(**child, nodes);
}

} // namespace engine
