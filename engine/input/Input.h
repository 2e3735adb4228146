#pragma once

#include "engine/scene/Node.h"

#include <variant>

namespace engine {

/// Collects touches and key releases, and hands them to the listeners at the start of a step.
class Input {
public:
    using Event = std::variant<Vec2, Key>;

    void post(Event event) { waiting.push_back(event); }
    void discard() { waiting.clear(); }
    /// With no scene the events are lost.
    void deliver(Node* scene);

    static void removeListenersUnder(Node& root);

private:
    /// The nodes that have listeners, topmost first.
    static std::vector<Node*> listeningNodes(Node& root);
    static void collect(Node& node, std::vector<Node*>& nodes);
    static bool offer(const Node& node, const Event& event);

    std::vector<Event> waiting;
};

} // namespace engine
