/*
 * Keeps the table of reflected types, and makes classes, native and scripted, and the objects of
 * them. Static registrations enter getters into the table, and a look-up by name runs the getter;
 * the descriptions made here belong to the registry, so plain pointers to them can be handed out.
 * A script class borrows its base's constructor and copies its function table, so the base has to
 * be complete first. An object comes from the native constructor, is filled from config and then
 * from script defaults, and hears last that its properties are set.
 */
#include "Object/Class.h"

#include <algorithm>
#include <cstdlib>

#include "Core/Config.h"
#include "Core/Immortal.h"
#include "Core/Strings.h"
#include "Object/Construction.h"
#include "Object/Object.h"

namespace {

struct FRegistry {
    std::map<FString, FStruct* (*)(), FLessIgnoreCase> Types;
    std::unordered_map<FString, UClass*> ScriptClasses;
    std::unordered_multimap<FName, FStruct* (*)()> EventOwners;
    // Owns the structs and classes made through Make. Each sits behind its own pointer, so growth
    // of the vector moves none of them.
    std::vector<std::unique_ptr<FStruct>> Descriptions;

    template <class T, class... Args>
    T* Make(Args&&... Arguments) {
        return static_cast<T*>(Descriptions.emplace_back(std::make_unique<T>(std::forward<Args>(Arguments)...)).get());
    }
};

// Registrations run during static initialization, in no fixed order across source files, so the
// registry is made by whichever call comes first.
FRegistry& GetRegistry() {
    static TImmortal<FRegistry> Registry;
    return *Registry;
}

FStruct* FindType(std::string_view Name) {
    const auto Found = GetRegistry().Types.find(Name);
    return Found == GetRegistry().Types.end() ? nullptr : Found->second();
}

// Removes the member as well as returning it, so that what remains of the description afterwards
// is only the defaults. An absent key gives null.
FJsonValue Take(FJsonObject& Description, std::string_view Key) {
    FJsonValue* Member = Description.Find(Key);
    FJsonValue Taken = Member ? std::move(*Member) : FJsonValue();
    Description.Remove(Key);
    return Taken;
}

}  // namespace

FTypeRegistration::FTypeRegistration(std::string_view Name, FStruct* (*Get)()) {
    GetRegistry().Types.emplace(Name, Get);
}

// Several classes may declare an event of the same name; the multimap keeps an entry for each
// owner.
FEventRegistration::FEventRegistration(FStruct* (*Owner)(), const char* EventName) : Name(EventName) {
    GetRegistry().EventOwners.emplace(Name, Owner);
}

FStruct* MakeStruct(const char* Name, const FStruct* Base, FStruct::FDescribe Describe, FStruct::FCreate Create) {
    return GetRegistry().Make<FStruct>(Name, Base, Describe, Create);
}

UClass* MakeNativeClass(const char* Name, UClass* Base, FStruct::FDescribe Describe, UClass::FConstruct Construct,
                        bool bDeclaresTick) {
    return GetRegistry().Make<UClass>(Name, Base, Describe, Construct, bDeclaresTick);
}

UClass* MakeScriptClass(const FString& Path, FJsonObject Description) {
    const FJsonValue Extends = Take(Description, "Extends");
    const auto* Handle = Extends.AsHandle<FClassHandle>();
    UClass* Base = Handle ? Handle->Class : LoadClass(Extends.AsString());
    if (!Base) {
        ReportContentError(Path, "extends the unknown class " + WriteJson(Extends));
        return nullptr;
    }

    UClass::FScript Script;
    Script.Variables = Take(Description, "Variables").AsObject();
    // Functions are read first and events second, so when both define a name the event replaces
    // the function.
    for (const bool bEvents : {false, true}) {
        const FJsonValue Functions = Take(Description, bEvents ? "Events" : "Functions");
        for (const auto& [Name, Function] : Functions.AsObject()) {
            // A function that a script base defines may be overridden as an event too. An unknown
            // event is reported but still stored.
            if (bEvents && !Base->DeclaresEvent(Name) && !Base->FindScriptFunction(Name)) {
                ReportContentError(Path, fmt::format("{} has no event {}", Base->GetFullName(), Name));
            }
            if (!Function.AsHandle<FScriptFunction>()) ReportContentError(Path, Name + " is no function");
            Script.Functions.insert_or_assign(Name, Function);
        }
    }
    // This has to follow the calls to Take: a key still in the description here would be treated
    // as a default for a field.
    Script.Defaults = std::move(Description);
    // Making a path again redirects the look-up to the new class. The earlier one stays in
    // Descriptions, so objects that point to it keep a valid class.
    return GetRegistry().ScriptClasses[Path] = GetRegistry().Make<UClass>(Path, Base, std::move(Script));
}

UClass* FindScriptClass(const FString& Path) {
    const auto Found = GetRegistry().ScriptClasses.find(Path);
    return Found == GetRegistry().ScriptClasses.end() ? nullptr : Found->second;
}

// "Actor" is tried as "Actor", "UActor" and "AActor", in that order. A struct found under one
// spelling does not end the search.
UClass* FindClass(std::string_view Name) {
    for (const char* Prefix : {"", "U", "A"}) {
        if (auto* Class = dynamic_cast<UClass*>(FindType(Prefix + FString(Name)))) return Class;
    }
    return nullptr;
}

const FStruct* FindStruct(std::string_view Name) {
    const FStruct* Struct = FindType(Name);
    return dynamic_cast<const UClass*>(Struct) ? nullptr : Struct;
}

std::vector<UClass*> GetNativeClasses(const UClass* Base) {
    std::vector<UClass*> Classes;
    for (const auto& [Name, Get] : GetRegistry().Types) {
        if (auto* Class = dynamic_cast<UClass*>(Get()); Class && Class->IsChildOf(Base)) Classes.push_back(Class);
    }
    return Classes;
}

// Fields are reached by offset from an untyped pointer, and FillUnknown casts such a pointer
// straight to UObject. Both need the object and its UObject part to start at the same address, so
// a class laid out otherwise ends the program.
UObject* CheckLayout(void* Whole, UObject* Object) {
    if (Whole == Object) return Object;
    LogError("{} must name its UObject base first", Object->GetClass()->GetFullName());
    std::abort();
}

const FScriptFunction* FindScriptFunction(const UObject* Object, FName Name) {
    return Object->GetClass()->FindScriptFunction(Name);
}

UClass::UClass(FString Name, UClass* Base, FDescribe Describe, FConstruct Construct, bool bDeclaresTick)
    : FStruct(Name, Base, Describe, nullptr),
      m_Name(Name.substr(1)),
      m_Construct(Construct),
      m_bDeclaresTick(bDeclaresTick) {}

bool UClass::DeclaresTickBelow(const UClass* Root) const {
    for (const UClass* Class = this; Class && Class != Root; Class = Class->GetSuperClass()) {
        if (Class->m_bDeclaresTick) return true;
    }
    return false;
}

// The constructor is the one that the base uses, so the C++ part of the object is that of the
// nearest native class. The name is what follows the last slash: "/Game/X/Y" gives "Y".
UClass::UClass(FString Path, UClass* Base, FScript Script)
    : FStruct(Path, Base, nullptr, nullptr),
      m_Name(Path.substr(Path.rfind('/') + 1)),
      m_Construct(Base->m_Construct),
      m_Script(std::move(Script)) {
    // Classes never change once made, so each keeps every function it can call, its bases' included, for one look-up.
    // Events are asked for every frame, and most are not defined: the mask answers most of those at once.
    std::unordered_map<size_t, const FJsonValue*> Functions;
    // The base's table already includes its own bases', so one copy is enough. This class's
    // functions go in afterwards and replace those of the same name. The pointers lead into the
    // scripts of the classes themselves, which must therefore stay unchanged.
    if (Base->m_Script) Functions.insert(Base->m_ScriptFunctions.begin(), Base->m_ScriptFunctions.end());
    for (const auto& [Name, Function] : m_Script->Functions) Functions.insert_or_assign(Name.Hash(), &Function);
    for (const auto& [Key, Function] : Functions) {
        m_ScriptFunctions.emplace_back(Key, Function);
        m_ScriptFunctionMask |= MaskBit(Key);
    }
    // FindScriptFunctionValue searches by halves, and the hash map gave the entries in no useful
    // order.
    std::ranges::sort(m_ScriptFunctions);
}

// The abstract mark of a native class does not pass to a script class that extends it, so the
// script class can be instantiated as long as there is a constructor to borrow.
bool UClass::IsAbstract() const {
    return !m_Construct || (!m_Script && GetMembers().bAbstract);
}

// Goes to Construct directly, past the check in Instantiate, so an abstract class that has a
// constructor gets a default object too. Without a constructor the result is null.
UObject* UClass::GetDefaultObject() const {
    if (!m_DefaultObject && m_Construct) m_DefaultObject = Construct(nullptr, {}, true);
    return m_DefaultObject;
}

UObject* UClass::Instantiate(UObject* Outer, FName Name) const {
    if (!IsAbstract()) return Construct(Outer, Name, false);
    LogError("{} is abstract", GetFullName());
    return nullptr;
}

UObject* UClass::Construct(UObject* Outer, FName Name, bool bDefaultObject) const {
    // The parts of a default object are no more alive than it is.
    bDefaultObject |= Outer && Outer->IsDefaultObject();
    // The native constructor takes no arguments; the class, outer and name are set out here for
    // it, and this must live until it returns. The class is this one, even when the constructor is
    // borrowed from a base.
    const FConstruction Construction({const_cast<UClass*>(this), Outer, Name, bDefaultObject});
    UObject* Object = m_Construct();

    // Later steps overwrite earlier ones: script defaults win over config, and PostInitProperties
    // sees the final values.
    ApplyConfig(*Object);
    ApplyScriptDefaults(*Object);
    Object->PostInitProperties();
    return Object;
}

// Bases go first, so the section of the most derived class has the last word. A script class has
// no section of its own and gets only those of its native bases.
void UClass::ApplyConfig(UObject& Object) const {
    if (const UClass* Base = GetSuperClass()) Base->ApplyConfig(Object);
    const FString& File = GetMembers().ConfigFile;
    if (File.empty() || m_Script) return;

    FFillContext Context(EFillSource::Content, &Object);
    FillObject(Object, GetConfigSection(File, m_Name), Context);
    Context.LogProblems(fmt::format("{}.ini [{}]", File, m_Name));
}

// Recursion stops at the first native class, then the defaults are applied on the way back, so a
// script overrides the script it extends.
void UClass::ApplyScriptDefaults(UObject& Object) const {
    if (!m_Script) return;
    GetSuperClass()->ApplyScriptDefaults(Object);

    FFillContext Context(EFillSource::Content, &Object);
    FillObject(Object, m_Script->Defaults, Context);
    Context.LogProblems(GetFullName());
}

// Values of script variables are kept in the object's own script state. "Class", "Name" and
// "__type" describe the tree rather than a field, so they are passed over without complaint.
void UClass::FillUnknown(void* Target, const FString& Key, const FJsonValue& Value, FFillContext& Context) const {
    if (FindScriptVariable(Key)) {
        static_cast<UObject*>(Target)->GetScriptState().Variables.Set(Key, Value);
    } else if (Key != "Class" && Key != "Name" && Key != "__type") {
        FStruct::FillUnknown(Target, Key, Value, Context);
    }
}

const FFunction* UClass::FindNativeFunction(FName Name) const {
    const auto& Functions = GetMembers().Functions;
    const auto Found = Functions.find(Name);
    return Found == Functions.end() ? nullptr : &Found->second;
}

// Null also when the name is defined but its value is not a function.
const FScriptFunction* UClass::FindScriptFunction(FName Name) const {
    const FJsonValue* Function = FindScriptFunctionValue(Name);
    return Function ? Function->AsHandle<FScriptFunction>() : nullptr;
}

const FJsonValue* UClass::FindScriptFunctionValue(FName Name) const {
    const size_t Key = Name.Hash();
    // A clear bit proves that the name is absent; a set bit proves nothing. Hashes 0x10 and 0x410
    // shift to 1 and 65, which both select bit 1, so the search below still compares the whole
    // hash.
    if (!(m_ScriptFunctionMask & MaskBit(Key))) return nullptr;
    const auto Found =
        std::ranges::lower_bound(m_ScriptFunctions, Key, {}, [](const auto& Entry) { return Entry.first; });
    return Found != m_ScriptFunctions.end() && Found->first == Key ? Found->second : nullptr;
}

// The nearest script's variable hides one of the same name further up. The walk ends at the first
// native class, which has no script.
const FJsonValue* UClass::FindScriptVariable(std::string_view Name) const {
    if (!m_Script) return nullptr;
    const FJsonValue* Own = m_Script->Variables.Find(Name);
    return Own ? Own : GetSuperClass()->FindScriptVariable(Name);
}

// An event counts when this class or any of its bases is among the owners registered for that
// name.
bool UClass::DeclaresEvent(FName Name) const {
    const auto [First, Last] = GetRegistry().EventOwners.equal_range(Name);
    return std::any_of(First, Last, [this](const auto& Entry) { return IsChildOf(Entry.second()); });
}
