// How references to objects, classes and assets are filled and written, and how trees become objects.

#include <algorithm>

#include "Object/Assets.h"
#include "Object/Object.h"

namespace {

// `WriteObject` stores the class name under this key and `FindDescribedClass` reads it back, so
// both must use the same one.
constexpr std::string_view DataTypeKey = "__type";

/// The class that content names by a handle, a path or a native name.
UClass* ResolveClass(const FJsonValue& Value) {
    if (const auto* Handle = Value.AsHandle<FClassHandle>()) return Handle->Class;
    return LoadClass(Value.AsString());
}

// In `FObjectReferenceType::Fill`, a value that names its class asks for a new object, while one
// that does not may adjust the existing part.
bool NamesItsClass(const FJsonValue& Value) {
    return Value.AsObject().Has("Class") || Value.AsObject().Has(DataTypeKey) || Value.AsHandle<FClassHandle>();
}

/// The class of the object that a tree describes. Content may leave it to the field's own.
const UClass* FindDescribedClass(const UClass* Base, const FJsonValue& Value, const FFillContext& Context) {
    // Untrusted data must state its type under the key: it gets no fallback to the field's class,
    // and its "Class" entry is not looked at.
    if (!Context.IsTrusted() || Value.AsObject().Has(DataTypeKey)) return FindClass(Value[DataTypeKey].AsString());
    if (!NamesItsClass(Value)) return Base;
    return ResolveClass(Value.IsObject() ? Value["Class"] : Value);
}

/// "" and "None", and a script's nil and false, all mean no object, no class and no asset.
bool MeansNone(const FJsonValue& Value) {
    return Value.IsNull() || Value == false || (Value.IsString() && FName(Value.AsString()).IsNone());
}

class FAssetReferenceType final : public FType {
public:
    bool Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const override {
        auto& Reference = *static_cast<FStringAssetReference*>(Target);
        if (const auto* Class = Value.AsHandle<FClassHandle>()) {
            Reference = Class->Class->GetFullName();
        } else if (const auto* Asset = Value.AsHandle<FObjectHandle>(); Asset && Asset->Object) {
            Reference = Asset->Object->GetPathName();
        } else if (Value.IsString() || Value.IsNull()) {
            Reference = Value.AsString();
        } else {
            return Context.RefuseKind("the path of an asset", Value);
        }
        if (Context.Source == EFillSource::Content && !Reference.IsNull()) OnSoftReferenceFilled().Broadcast(Reference);
        return true;
    }

    FJsonValue Write(const void* Source, EWriteTarget Target) const override {
        const auto& Reference = *static_cast<const FStringAssetReference*>(Source);
        return Reference.IsNull() && Target == EWriteTarget::Script ? FJsonValue() : FJsonValue(Reference.ToString());
    }
};

}  // namespace

bool FillObject(UObject& Object, const FJsonValue& Value, FFillContext& Context) {
    if (!Value.IsObject() && Value != FJsonArray()) return Context.RefuseKind("a table", Value);
    if (!Context.Root) Context.Root = &Object;

    // Objects made from nested trees are instantiated with `Context.Outer`, so it points at this
    // object while its fields are filled. It is put back afterwards, or the next sibling would get
    // this object as its outer instead of their common parent.
    UObject* const OuterBefore = std::exchange(Context.Outer, &Object);
    Object.GetClass()->Fill(&Object, Value, Context);
    Context.Outer = OuterBefore;
    return true;
}

// Fills before `PostLoad`, so that the hook sees the values; objects created from nested trees
// have finished theirs by then. The returned pointer is not counted: the caller must store it in a
// counted reference before the frame ends, or the object may be freed.
UObject* CreateObject(const UClass* Base, const FJsonValue& Value, FFillContext& Context, FName Name) {
    const UClass* Class = FindDescribedClass(Base, Value, Context);
    if (!Class) {
        Context.Refuse("unknown class " +
                       WriteJson(Value.AsObject().Has("Class") ? Value["Class"] : Value[DataTypeKey]));
        return nullptr;
    }
    if (!Class->IsChildOf(Base) || Class->IsAbstract()) {
        Context.Refuse(fmt::format("{} is no concrete {}", Class->GetFullName(), Base->GetFullName()));
        return nullptr;
    }

    if (Name.IsNone() && Context.IsTrusted()) Name = Value["Name"].AsString();
    UObject* Object = Class->Instantiate(Context.Outer, Name);
    // A class handle brings no fields, so the object stays as `Instantiate` made it.
    if (Value.IsObject()) FillObject(*Object, Value, Context);
    Object->PostLoad();
    return Object;
}

FJsonValue WriteObject(const UObject& Object) {
    // An object that is reached again from inside itself is written as null.
    static std::vector<const UObject*> BeingWritten;
    if (std::ranges::count(BeingWritten, &Object) > 0) return {};

    // This is a stack of ancestors, not a list of all objects seen. If A holds B and B holds A,
    // the inner A becomes null, yet an object held by two siblings is written out twice. Being
    // static, the stack serves one thread only.
    BeingWritten.push_back(&Object);
    FJsonValue Tree = Object.GetClass()->Write(&Object, EWriteTarget::Data);
    BeingWritten.pop_back();
    Tree.EditObject().Set(DataTypeKey, Object.GetClass()->GetName());
    return Tree;
}

bool FObjectReferenceType::Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const {
    const UClass* Base = m_Class();
    // An untrusted source may only describe an object by its tree; handles, asset paths and null
    // are refused.
    if (!Context.IsTrusted() && !Value.IsObject()) return Context.RefuseKind("an object", Value);

    UObject* Object = nullptr;
    if (MeansNone(Value)) {
        Object = nullptr;
    } else if (const auto* Handle = Value.AsHandle<FObjectHandle>()) {
        Object = Handle->Object;
    } else if (Value.IsString()) {
        Object = LoadAsset<UObject>(Value.AsString());
        if (!Object) return Context.Refuse(fmt::format("there is no asset {}", Value.AsString()));
    } else if (UObject* Own = Read(Target); Own && Context.IsTrusted() && Context.Outer &&
                                            Own->GetOuter() == Context.Outer && !NamesItsClass(Value)) {
        // The reference itself is left alone, so other pointers to the part remain good.
        return FillObject(*Own, Value, Context);  // Adjusts a part that its owner has already made.
    } else if (Value.IsObject() || Value == FJsonArray() || NamesItsClass(Value)) {
        Object = CreateObject(Base, Value, Context);
        if (!Object) return false;
    } else {
        return Context.RefuseKind("an object", Value);
    }

    // Handles and assets may be of any class, and typed pointers cast without checking, so this
    // test keeps an object of another class out. Null passes and clears the reference.
    if (Object && !Object->IsA(Base)) {
        return Context.Refuse(fmt::format("{} is no {}", Object->GetName(), Base->GetFullName()));
    }
    Assign(Target, Object);
    return true;
}

FJsonValue FObjectReferenceType::Write(const void* Source, EWriteTarget Target) const {
    const UObject* Object = Read(Source);
    if (Target == EWriteTarget::Script) return MakeHandle(Object);
    // Data follows counted references only; weak and plain ones are written as null.
    return Object && m_Kind == EReferenceKind::Counted ? WriteObject(*Object) : FJsonValue();
}

void FObjectReferenceType::VisitReferences(void* Value, FReferenceVisitor& Visitor) const {
    // The cycle pass subtracts visited references from the counts. Weak and plain ones were never
    // counted, so visiting them could make a held object look unreachable.
    if (m_Kind == EReferenceKind::Counted) Visitor.Visit(*static_cast<FObjectPtr*>(Value));
}

UObject* FObjectReferenceType::Read(const void* Reference) const {
    // A counted or weak pointer to a destroyed object reads null, whereas a plain one is returned
    // as stored, dead or not.
    if (m_Kind == EReferenceKind::Counted) {
        return static_cast<UObject*>(static_cast<const FObjectPtr*>(Reference)->GetUntyped());
    }
    if (m_Kind == EReferenceKind::Weak) {
        return static_cast<UObject*>(static_cast<const FWeakObjectPtr*>(Reference)->GetUntyped());
    }
    UObject* Object = nullptr;
    std::memcpy(&Object, Reference, sizeof Object);
    return Object;
}

void FObjectReferenceType::Assign(void* Reference, UObject* Object) const {
    switch (m_Kind) {
        case EReferenceKind::Counted: static_cast<FObjectPtr*>(Reference)->Assign(Object); break;
        case EReferenceKind::Weak: static_cast<FWeakObjectPtr*>(Reference)->Assign(Object); break;
        // The field is really a pointer to some subclass. Copying the bytes of a `UObject*` into
        // it is right because `UObject` sits at the very start of each class.
        case EReferenceKind::Plain: std::memcpy(Reference, &Object, sizeof Object); break;
    }
}

bool FClassReferenceType::Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const {
    UClass* Class = nullptr;
    if (!MeansNone(Value)) {
        // Untrusted data goes through `FindClass` alone; the base check below applies either way.
        Class = Context.IsTrusted() ? ResolveClass(Value) : FindClass(Value.AsString());
        if (!Class || !Class->IsChildOf(m_Base())) {
            return Context.RefuseKind("a subclass of " + m_Base()->GetFullName(), Value);
        }
    }
    *static_cast<UClass**>(Target) = Class;
    return true;
}

FJsonValue FClassReferenceType::Write(const void* Source, EWriteTarget Target) const {
    const UClass* Class = *static_cast<UClass* const*>(Source);
    return Target == EWriteTarget::Data && Class ? FJsonValue(Class->GetFullName()) : MakeHandle(Class);
}

const FType& TTypeOf<UClass*>::Get() {
    // Both hold a single `UClass*`, so one description serves both.
    return TypeOf<TSubclassOf<UObject>>();
}

const FType& TTypeOf<FStringAssetReference>::Get() {
    static const FAssetReferenceType Type;
    return Type;
}
