/*
 * Times a full garbage collection over a tree whose nodes are all still reachable from a held
 * root, so the passes measure tracing and not freeing.
 */
#include <benchmark/benchmark.h>

#include "Core/Random.h"
#include "Object/Object.h"
#include "Object/ObjectHeap.h"

class UGraphNode : public UObject {
    DECLARE_CLASS(UGraphNode, UObject)
public:
    TObjectPtr<UGraphNode> Parent;
    std::vector<TObjectPtr<UGraphNode>> Children;
};

REFLECT(UGraphNode) {
    FIELDS(Parent, Children);
}

/// A random tree of live objects, each of which also holds its parent.
static void CyclePass(benchmark::State& State) {
    const TObjectPtr<UGraphNode> Root = NewObject<UGraphNode>();
    for (std::vector<UGraphNode*> Nodes{Root}; std::ssize(Nodes) < State.range();) {
        UGraphNode* Node = NewObject<UGraphNode>();
        // Nodes starts with the root, so there is always an earlier node to pick as parent.
        Node->Parent = Nodes[RandIndex(std::ssize(Nodes))];
        Node->Parent->Children.emplace_back(Node);
        Nodes.push_back(Node);
    }
    for (auto _ : State) FObjectHeap::CollectGarbage();
}
BENCHMARK(CyclePass)->Arg(50'000)->Unit(benchmark::kMillisecond);
