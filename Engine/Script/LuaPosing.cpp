// `SolvePose(pose, humanoid)`: the joint angles of a humanoid figure from where its hands and feet are.
//
// Solving the poses is most of what reading a fighter costs, so the content's solver runs here instead of in Lua.
// It gives exactly what Lua's own arithmetic would: each sum is done in the same order, integers stay integers where
// Lua keeps them so, and the library functions are the ones Lua calls. Art/Posing.lua describes the pose.

#include <cmath>
#include <numbers>

#include "Script/Lua.h"

namespace {

/// A Lua number: integer arithmetic stays integer, anything with a float in it is float, `/` is always float.
struct FNumber {
    bool bInteger = false;
    lua_Integer Integer = 0;
    double Float = 0;

    static FNumber Int(lua_Integer Value) { return {true, Value, 0}; }
    static FNumber Real(double Value) { return {false, 0, Value}; }

    double AsFloat() const { return bInteger ? double(Integer) : Float; }
};

// Integer sums wrap around, as Lua's do.
lua_Integer Wrap(lua_Unsigned Value) {
    return lua_Integer(Value);
}

FNumber operator+(FNumber A, FNumber B) {
    if (A.bInteger && B.bInteger) return FNumber::Int(Wrap(lua_Unsigned(A.Integer) + lua_Unsigned(B.Integer)));
    return FNumber::Real(A.AsFloat() + B.AsFloat());
}
FNumber operator-(FNumber A, FNumber B) {
    if (A.bInteger && B.bInteger) return FNumber::Int(Wrap(lua_Unsigned(A.Integer) - lua_Unsigned(B.Integer)));
    return FNumber::Real(A.AsFloat() - B.AsFloat());
}
FNumber operator*(FNumber A, FNumber B) {
    if (A.bInteger && B.bInteger) return FNumber::Int(Wrap(lua_Unsigned(A.Integer) * lua_Unsigned(B.Integer)));
    return FNumber::Real(A.AsFloat() * B.AsFloat());
}
FNumber operator/(FNumber A, FNumber B) {
    return FNumber::Real(A.AsFloat() / B.AsFloat());
}
FNumber operator-(FNumber A) {
    return A.bInteger ? FNumber::Int(Wrap(0u - lua_Unsigned(A.Integer))) : FNumber::Real(-A.Float);
}
bool operator<(FNumber A, FNumber B) {
    return A.bInteger && B.bInteger ? A.Integer < B.Integer : A.AsFloat() < B.AsFloat();
}

FNumber operator""_i(unsigned long long Value) {
    return FNumber::Int(lua_Integer(Value));
}
FNumber operator""_f(long double Value) {
    return FNumber::Real(double(Value));
}

// Lua's `math.max` keeps the first of equals, and `math.min` too.
FNumber Max(FNumber A, FNumber B) {
    return A < B ? B : A;
}
FNumber Min(FNumber A, FNumber B) {
    return B < A ? B : A;
}
FNumber Sqrt(FNumber A) {
    return FNumber::Real(std::sqrt(A.AsFloat()));
}
FNumber Sin(FNumber A) {
    return FNumber::Real(std::sin(A.AsFloat()));
}
FNumber Cos(FNumber A) {
    return FNumber::Real(std::cos(A.AsFloat()));
}
FNumber Acos(FNumber A) {
    return FNumber::Real(std::acos(A.AsFloat()));
}
FNumber Atan(FNumber Y, FNumber X) {
    return FNumber::Real(std::atan2(Y.AsFloat(), X.AsFloat()));
}
FNumber Rad(FNumber A) {
    return FNumber::Real(A.AsFloat() * (std::numbers::pi / 180.0));
}
FNumber Deg(FNumber A) {
    return FNumber::Real(A.AsFloat() * (180.0 / std::numbers::pi));
}
/// `math.floor`: an integer where the float has one.
FNumber Floor(FNumber A) {
    if (A.bInteger) return A;
    const double Floored = std::floor(A.Float);
    constexpr double Limit = 9223372036854775808.0;
    return Floored >= -Limit && Floored < Limit ? FNumber::Int(lua_Integer(Floored)) : FNumber::Real(Floored);
}
/// `x ^ 2`, which Lua works out as a product.
FNumber Square(FNumber A) {
    return FNumber::Real(A.AsFloat() * A.AsFloat());
}

struct FVector3 {
    FNumber X, Y, Z;
    FNumber operator[](int Index) const { return Index == 0 ? X : Index == 1 ? Y : Z; }
};
/// Three axes.
struct FFrame {
    FVector3 A, B, C;
    const FVector3& operator[](int Index) const { return Index == 0 ? A : Index == 1 ? B : C; }
};

FNumber Dot(const FVector3& A, const FVector3& B) {
    return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}
FVector3 Cross(const FVector3& A, const FVector3& B) {
    return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}
FVector3 Mix(const FVector3& A, FNumber P, const FVector3& B, FNumber Q) {
    return {A.X * P + B.X * Q, A.Y * P + B.Y * Q, A.Z * P + B.Z * Q};
}
FVector3 Unit(const FVector3& A) {
    return Mix(A, 1_i / Max(Sqrt(Dot(A, A)), 1e-6_f), A, 0_i);
}
FVector3 Apply(const FFrame& Frame, const FVector3& V) {
    const auto& [A, B, C] = Frame;
    return {A.X * V.X + B.X * V.Y + C.X * V.Z, A.Y * V.X + B.Y * V.Y + C.Y * V.Z, A.Z * V.X + B.Z * V.Y + C.Z * V.Z};
}
FVector3 Unapply(const FFrame& Frame, const FVector3& V) {
    const auto& [A, B, C] = Frame;
    return {A.X * V.X + A.Y * V.Y + A.Z * V.Z, B.X * V.X + B.Y * V.Y + B.Z * V.Z, C.X * V.X + C.Y * V.Y + C.Z * V.Z};
}
FFrame Compose(const FFrame& Outer, const FFrame& Inner) {
    return {Apply(Outer, Inner.A), Apply(Outer, Inner.B), Apply(Outer, Inner.C)};
}
FFrame Within(const FFrame& Outer, const FFrame& Frame) {
    return {Unapply(Outer, Frame.A), Unapply(Outer, Frame.B), Unapply(Outer, Frame.C)};
}

/// Turns ahead and up by the pitch, then right and up by the roll, from angles { pitch, yaw, roll } in degrees. The
/// products with 0 and 1 stay, so that zeros keep their signs.
FFrame FrameOf(const FVector3& Angles) {
    const FNumber Pitch = Rad(Angles.X), Yaw = Rad(Angles.Y), Roll = Rad(Angles.Z);
    const FNumber Cy = Cos(Yaw), Sy = Sin(Yaw), Cp = Cos(Pitch), Sp = Sin(Pitch), Cr = Cos(Roll), Sr = Sin(Roll);
    const FNumber U1 = 0_i * Cp + Cy * -Sp, U2 = 0_i * Cp + Sy * -Sp, U3 = 1_i * Cp + 0_i * -Sp;
    return {{Cy * Cp + 0_i * Sp, Sy * Cp + 0_i * Sp, 0_i * Cp + 1_i * Sp},
            {-Sy * Cr + U1 * -Sr, Cy * Cr + U2 * -Sr, 0_i * Cr + U3 * -Sr},
            {U1 * Cr + -Sy * Sr, U2 * Cr + Cy * Sr, U3 * Cr + 0_i * Sr}};
}

FVector3 AnglesOf(const FFrame& Frame) {
    const FVector3& X = Frame.A;
    const FNumber Yaw = Atan(X.Y, X.X);
    const FVector3 Right = {-Sin(Yaw), Cos(Yaw), 0_i};
    return {Deg(Atan(X.Z, Sqrt(Square(X.X) + Square(X.Y)))), Deg(Yaw),
            Deg(Atan(Dot(Frame.C, Right), Dot(Frame.B, Right)))};
}

FNumber AngleOpposite(FNumber Side, FNumber A, FNumber B) {
    return Acos((A * A + B * B - Side * Side) / (2_i * A * B));
}

struct FReach {
    FFrame Upper;
    FNumber Fold;
};

/// The frame of a limb's upper bone and the fold of its joint, for a limb that reaches `Offset` with the joint
/// pointing toward `Pole`. Elbows fold forward (1) and knees backward (-1).
FReach Reach(const FVector3& Offset, FNumber Upper, FNumber Lower, const FVector3& Pole, FNumber Folding) {
    const FNumber Distance = Max(Min(Sqrt(Dot(Offset, Offset)), Upper + Lower - 0.05_f), 12_i);
    const FVector3 Along = Unit(Offset);
    const FVector3 Out = Unit(Mix(Pole, 1_i, Along, -Dot(Pole, Along)));
    const FNumber Lift = AngleOpposite(Lower, Upper, Distance);
    const FVector3 Z = Mix(Along, -Cos(Lift), Out, -Sin(Lift));
    const FVector3 X = Mix(Along, Sin(Lift) * Folding, Out, -Cos(Lift) * Folding);
    return {{X, Cross(Z, X), Z}, (180_i - Deg(AngleOpposite(Distance, Upper, Lower))) * Folding};
}

FNumber ToNumber(lua_State* L, int Index, const char* What) {
    if (lua_type(L, Index) != LUA_TNUMBER) luaL_error(L, "the pose's %s is not a number", What);
    return lua_isinteger(L, Index) ? FNumber::Int(lua_tointeger(L, Index)) : FNumber::Real(lua_tonumber(L, Index));
}

FNumber GetNumber(lua_State* L, int Table, const char* Key) {
    lua_getfield(L, Table, Key);
    const FNumber Number = ToNumber(L, -1, Key);
    lua_pop(L, 1);
    return Number;
}

/// The first three numbers of a list.
FVector3 GetVector(lua_State* L, int Table, const char* Key, FNumber* Rest = nullptr, int RestCount = 0) {
    if (lua_getfield(L, Table, Key) != LUA_TTABLE) luaL_error(L, "the pose's %s is not a list", Key);
    FNumber Items[5];
    for (int Index = 0; Index < 3 + RestCount; ++Index) {
        lua_geti(L, -1, Index + 1);
        Items[Index] = ToNumber(L, -1, Key);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    for (int Index = 0; Index < RestCount; ++Index) Rest[Index] = Items[3 + Index];
    return {Items[0], Items[1], Items[2]};
}

void PushNumber(lua_State* L, FNumber Number) {
    if (Number.bInteger) {
        lua_pushinteger(L, Number.Integer);
    } else {
        lua_pushnumber(L, Number.Float);
    }
}

void PushVector(lua_State* L, const FVector3& Vector) {
    lua_createtable(L, 3, 0);
    for (int Index = 0; Index < 3; ++Index) {
        PushNumber(L, Vector[Index]);
        lua_rawseti(L, -2, Index + 1);
    }
}

void SetVector(lua_State* L, int Table, const char* Key, const FVector3& Vector) {
    PushVector(L, Vector);
    lua_setfield(L, Table, Key);
}

struct FSide {
    std::string Name;
    FNumber Sign;
    FVector3 JointFrame;
};

/// What the humanoid table says of the body's measures and sides.
struct FHumanoid {
    FNumber HipHeight, Waist, Belly, ShoulderWidth, ShoulderHeight, UpperArm, ForeArm, HipWidth, HipDrop, Thigh, Shin;
    std::vector<FSide> Sides;

    FHumanoid(lua_State* L, int Table)
        : HipHeight(GetNumber(L, Table, "HipHeight")),
          Waist(GetNumber(L, Table, "Waist")),
          Belly(GetNumber(L, Table, "Belly")),
          ShoulderWidth(GetNumber(L, Table, "ShoulderWidth")),
          ShoulderHeight(GetNumber(L, Table, "ShoulderHeight")),
          UpperArm(GetNumber(L, Table, "UpperArm")),
          ForeArm(GetNumber(L, Table, "ForeArm")),
          HipWidth(GetNumber(L, Table, "HipWidth")),
          HipDrop(GetNumber(L, Table, "HipDrop")),
          Thigh(GetNumber(L, Table, "Thigh")),
          Shin(GetNumber(L, Table, "Shin")) {
        if (lua_getfield(L, Table, "Sides") != LUA_TTABLE) luaL_error(L, "the humanoid has no sides");
        const int SidesTable = lua_gettop(L);
        for (int Index = 1; lua_geti(L, SidesTable, Index) == LUA_TTABLE; ++Index) {
            const int Side = lua_gettop(L);
            lua_getfield(L, Side, "Name");
            FSide& Entry = Sides.emplace_back(FSide{luaL_checkstring(L, -1), GetNumber(L, Side, "Sign"), {}});
            lua_pop(L, 1);
            lua_getfield(L, Table, "JointFrame");
            lua_pushvalue(L, Side);
            lua_call(L, 1, 1);
            if (!lua_istable(L, -1)) luaL_error(L, "the humanoid's joint frame is not a list");
            const int Result = lua_gettop(L);
            for (int Axis = 0; Axis < 3; ++Axis) {
                lua_geti(L, Result, Axis + 1);
                (Axis == 0   ? Entry.JointFrame.X
                 : Axis == 1 ? Entry.JointFrame.Y
                             : Entry.JointFrame.Z) = ToNumber(L, -1, "joint frame");
                lua_pop(L, 1);
            }
            lua_settop(L, SidesTable);
        }
        lua_settop(L, SidesTable - 1);
    }
};

FVector3 JointAngles(const FFrame& Parent, const FFrame& Limb, const FSide& Side) {
    const FFrame Rest = FrameOf(Side.JointFrame);
    return AnglesOf(Within(Rest, Compose(Within(Parent, Limb), Rest)));
}

/// Solved angles come out within half a turn of zero; each is moved next to the one in the key before. The bones are
/// visited in the table's own order, and a list that two bones share is moved for each of them.
void Unwrap(lua_State* L, int Turns, int PreviousKey) {
    if (lua_getfield(L, PreviousKey, "Rotations") != LUA_TTABLE) luaL_error(L, "the key before has no rotations");
    const int Previous = lua_gettop(L);
    for (lua_pushnil(L); lua_next(L, Turns); lua_pop(L, 1)) {
        if (lua_type(L, -2) == LUA_TSTRING && std::string_view(lua_tostring(L, -2)) == "Reference") continue;
        const int Angles = lua_gettop(L);
        lua_pushvalue(L, -2);
        if (lua_gettable(L, Previous) != LUA_TTABLE) luaL_error(L, "the key before lacks a bone");
        const int Before = lua_gettop(L);
        for (int Axis = 1; lua_geti(L, Before, Axis) != LUA_TNIL; ++Axis) {
            const FNumber Was = ToNumber(L, -1, "angle before");
            lua_geti(L, Angles, Axis);
            const FNumber Angle = ToNumber(L, -1, "angle");
            lua_pop(L, 2);
            PushNumber(L, Angle - 360_i * Floor((Angle - Was) / 360_i + 0.5_f));
            lua_seti(L, Angles, Axis);
        }
        lua_settop(L, Angles);
    }
    lua_pop(L, 1);
}

/// Pushes { Rotations = { bone = { pitch, yaw, roll } }, Offsets = { Hips = ... } } for the pose at 1, with the
/// humanoid at 2 and, if given, the key before at 3.
int SolvePose(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_checktype(L, 2, LUA_TTABLE);
    const bool bUnwrap = !lua_isnoneornil(L, 3);
    if (bUnwrap) luaL_checktype(L, 3, LUA_TTABLE);
    const int Pose = 1;
    const FHumanoid H(L, 2);
    const FNumber Bend = GetNumber(L, Pose, "Bend"), Twist = GetNumber(L, Pose, "Twist");
    const FNumber Look = GetNumber(L, Pose, "Look"), Turn = GetNumber(L, Pose, "Turn");
    const FNumber Lean = GetNumber(L, Pose, "Lean"), Tilt = GetNumber(L, Pose, "Tilt");
    const FNumber Nod = GetNumber(L, Pose, "Nod"), Spin = GetNumber(L, Pose, "Spin");
    const FNumber Wind = GetNumber(L, Pose, "Wind");
    const FVector3 PoseHips = GetVector(L, Pose, "Hips");

    const FVector3 Half = {-Bend / 2_i, Twist / 2_i, 0_i};
    const FNumber Looking = Look - Turn - Twist;
    const FVector3 HipsTurn = {-Lean, Turn, Tilt};
    const FFrame Hips = FrameOf(HipsTurn);
    const FFrame Belly = Compose(Hips, FrameOf(Half));
    const FFrame Chest = Compose(Belly, FrameOf(Half));
    const FVector3 ChestAt = Mix(Hips.C, H.Waist, Belly.C, H.Belly);

    lua_createtable(L, 0, 2);
    const int Result = lua_gettop(L);
    lua_createtable(L, 0, 24);
    const int Turns = lua_gettop(L);
    SetVector(L, Turns, "Reference", {0_i, Spin, 0_i});
    SetVector(L, Turns, "Hips", HipsTurn);
    // The two halves of the spine share one list, as they turn alike.
    PushVector(L, Half);
    lua_pushvalue(L, -1);
    lua_setfield(L, Turns, "Spine1");
    lua_setfield(L, Turns, "Spine2");
    SetVector(L, Turns, "Neck", {0_i, Looking * 0.4_f, 0_i});
    SetVector(L, Turns, "Head", {-Nod, Looking * 0.6_f, 0_i});

    // Cloth hangs down a little however the body leans, and spreads out behind one that is near the ground.
    const FNumber Slump = Lean + Bend;
    const FNumber Lift = Wind * 0.65_f + (-40_i < Slump ? Max(0_i, 75_i - PoseHips.Z) * 0.8_f : 0_i);
    SetVector(L, Turns, "Cape", {Max(Min(Slump * 0.6_f, 12_i), -12_i) - Lift - 4_i, 0_i, 0_i});
    SetVector(L, Turns, "Tail", {-Lift - 6_i, 0_i, 0_i});
    SetVector(L, Turns, "Hair", {Max(Slump + Nod, -20_i) * 0.6_f - Wind * 1.2_f, 0_i, 0_i});
    SetVector(L, Turns, "Apron", {Max(Lean, 0_i) + 10_i - Wind * 0.2_f, 0_i, 0_i});

    for (const FSide& Side : H.Sides) {
        const std::string& Name = Side.Name;
        const FNumber Sign = Side.Sign;
        const FVector3 Shoulder = Mix(ChestAt, 1_i, Apply(Chest, {0_i, H.ShoulderWidth * Sign, H.ShoulderHeight}), 1_i);
        const FNumber Raised = GetNumber(L, Pose, (Name + "Elbow").c_str());
        const FVector3 Hand = GetVector(L, Pose, (Name + "Hand").c_str());
        const FReach Arm = Reach(Mix(Hand, 1_i, Shoulder, -1_i), H.UpperArm, H.ForeArm,
                                 Apply(Chest, {-0.5_f, (0.35_f + Raised) * Sign, Raised - 0.8_f}), 1_i);
        SetVector(L, Turns, (Name + "Shoulder").c_str(), JointAngles(Chest, Arm.Upper, Side));
        SetVector(L, Turns, (Name + "ForeArm").c_str(), {Arm.Fold, 0_i, 0_i});

        FNumber Toes[2];
        const FVector3 Foot = GetVector(L, Pose, (Name + "Foot").c_str(), Toes, 2);
        const FVector3 Hip = Mix(PoseHips, 1_i, Apply(Hips, {0_i, H.HipWidth * Sign, -H.HipDrop}), 1_i);
        const FFrame Sole = FrameOf({Toes[0], Toes[1], 0_i});
        const FVector3 Kneeward = Mix(Mix(Sole.A, 1_i, Hips.A, 0.4_f), 1_i, Hips.C, 0.3_f);
        const FReach Leg = Reach(Mix(Foot, 1_i, Hip, -1_i), H.Thigh, H.Shin, Kneeward, -1_i);
        SetVector(L, Turns, (Name + "Hip").c_str(), JointAngles(Hips, Leg.Upper, Side));
        SetVector(L, Turns, (Name + "Leg").c_str(), {Leg.Fold, 0_i, 0_i});
        SetVector(L, Turns, (Name + "Foot").c_str(),
                  AnglesOf(Within(Compose(Leg.Upper, FrameOf({Leg.Fold, 0_i, 0_i})), Sole)));
    }
    if (bUnwrap) Unwrap(L, Turns, 3);
    lua_setfield(L, Result, "Rotations");
    lua_createtable(L, 0, 1);
    SetVector(L, lua_gettop(L), "Hips", Mix(PoseHips, 1_i, {0_i, 0_i, H.HipHeight}, -1_i));
    lua_setfield(L, Result, "Offsets");
    return 1;
}

}  // namespace

void OpenPosingLibrary(lua_State* L) {
    lua_register(L, "SolvePose", SolvePose);
}
