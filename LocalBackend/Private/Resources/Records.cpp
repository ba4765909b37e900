#include "Resources/Records.h"

FJsonObject SelectFields(FJsonObject Record, const FArgument& Fields, std::string_view IdKey) {
    if (!Fields.IsGiven()) return Record;

    const FJsonValue Whole = std::move(Record);
    FJsonObject Selection = {{FString(IdKey), Whole[IdKey]}};
    for (const FArgument& Field : Fields.Get().IsArray() ? Fields.List() : std::vector{Fields}) {
        const FJsonValue* Value = &Whole;
        for (const FString& Key : Split(Field.Text(), ".", EEmptyParts::Keep)) Value = &(*Value)[Key];
        if (!Value->IsNull()) Selection.Set(Field.Text(), *Value);
    }
    return Selection;
}
