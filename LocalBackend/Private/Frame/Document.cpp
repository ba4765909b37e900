/*
 * Reads and writes places in a JSON tree by path. An FDocument holds the root and the steps to its
 * place, not a pointer to the place itself, so it may name one that does not exist yet. Get walks
 * the steps without changing anything; Edit walks them and makes what is missing. The other
 * methods build on these two.
 */
#include "Backend/Document.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// Taking a map for a list, or a number for either, would wipe it. An empty one may become the other, since Lua
/// writes both as {}.
FJsonValue& Editable(FJsonValue& Node, EJson Kind) {
    const bool bIsEmpty = Node.IsNull() || Node == FJsonArray() || Node == FJsonObject();
    if (Node.GetType() != Kind && !bIsEmpty) throw std::logic_error("A document was written to as the wrong kind");
    return Node;
}

}  // namespace

FDocument FDocument::operator[](std::string_view Key) const {
    return Child(FString(Key));
}

FDocument FDocument::operator[](size_t Index) const {
    return Child(Index);
}

FDocument FDocument::Child(FStep Step) const {
    FDocument Result(*this);
    Result.m_Path.push_back(std::move(Step));
    return Result;
}

const FJsonValue& FDocument::Get() const {
    static const FJsonValue Missing;
    const FJsonValue* Node = m_Root;
    for (const FStep& Step : m_Path) {
        if (const size_t* Index = std::get_if<size_t>(&Step)) {
            Node = *Index < Node->AsArray().size() ? &Node->AsArray()[*Index] : &Missing;
        } else {
            Node = &(*Node)[std::get<FString>(Step)];
        }
    }
    return *Node;
}

FJsonValue& FDocument::Edit() {
    FJsonValue* Node = m_Root;
    for (const FStep& Step : m_Path) {
        if (const size_t* Index = std::get_if<size_t>(&Step)) {
            FJsonArray& Elements = Editable(*Node, EJson::Array).EditArray();
            // Index 3 in a list of one makes four elements, and the two between are left null.
            if (*Index >= Elements.size()) Elements.resize(*Index + 1);
            Node = &Elements[*Index];
        } else {
            FJsonObject& Members = Editable(*Node, EJson::Object).EditObject();
            const FString& Key = std::get<FString>(Step);
            Node = Members.Has(Key) ? Members.Find(Key) : &Members.Set(Key, nullptr);
        }
    }
    return *Node;
}

// Each child is a path by index or key: once a list element is removed, the children after it name
// their next neighbours.
std::vector<FDocument> FDocument::Children() const {
    std::vector<FDocument> Result;
    for (size_t Index = 0, Count = Get().AsArray().size(); Index < Count; ++Index) Result.push_back(Child(Index));
    for (const auto& [Key, Value] : Get().AsObject()) Result.push_back(Child(Key));
    return Result;
}

bool FDocument::Contains(const FJsonValue& Element) const {
    const FJsonArray& Elements = Get().AsArray();
    return std::find(Elements.begin(), Elements.end(), Element) != Elements.end();
}

FDocument FDocument::FindBy(std::string_view Key, const FJsonValue& Value) const {
    for (const FDocument& Candidate : Children()) {
        if (Candidate.Get()[Key] == Value) return Candidate;
    }
    // Nothing found gives the place after the last element: writing to it appends to the list.
    return Child(Num());
}

// The value is passed as a copy, so it may come from this same tree, whose elements Edit can move.
FDocument& FDocument::operator=(FJsonValue Value) {
    Edit() = std::move(Value);
    return *this;
}

FDocument FDocument::Add(FJsonValue Element) {
    return Child(Num()) = std::move(Element);
}

void FDocument::Remove() {
    // Without this, Edit would make the missing place, parents included, only to remove it.
    if (!Exists()) return;
    Edit() = nullptr;
    // The root has no parent to be taken out of, so it stays as null.
    if (m_Path.empty()) return;

    FDocument Parent(*this);
    Parent.m_Path.pop_back();
    if (const size_t* Index = std::get_if<size_t>(&m_Path.back())) {
        FJsonArray& Elements = Parent.Edit().EditArray();
        Elements.erase(Elements.begin() + *Index);
    } else {
        Parent.Edit().EditObject().Remove(std::get<FString>(m_Path.back()));
    }
}

void FDocument::RemoveIf(const std::function<bool(const FJsonValue&)>& Predicate) {
    // Asked through Get first, since Edit would make a list's missing parents.
    if (Get().IsArray()) std::erase_if(Edit().EditArray(), Predicate);
}
