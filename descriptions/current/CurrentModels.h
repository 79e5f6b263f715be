#pragma once
// The 28 current-generation model descriptions, each known by its own class name;
// a class is its row of CurrentModelTable.h on the shared TCurrentDescription.
#include "descriptions/current/TCurrentDescription.h"

#include <memory>
#include <span>

// clang-format off
class TBGR_KC_43 final : public TCurrentDescription { public: TBGR_KC_43() : TCurrentDescription(current::currentModel(u"TBGR_KC_43")) { } };
class TBGR_KD_61 final : public TCurrentDescription { public: TBGR_KD_61() : TCurrentDescription(current::currentModel(u"TBGR_KD_61")) { } };
class TBGR_KA_11B final : public TCurrentDescription { public: TBGR_KA_11B() : TCurrentDescription(current::currentModel(u"TBGR_KA_11B")) { } };
class TBGR_KA_12 final : public TCurrentDescription { public: TBGR_KA_12() : TCurrentDescription(current::currentModel(u"TBGR_KA_12")) { } };
class TBGR_KB_31X final : public TCurrentDescription { public: TBGR_KB_31X() : TCurrentDescription(current::currentModel(u"TBGR_KB_31X")) { } };
class TBGR_KB_32X final : public TCurrentDescription { public: TBGR_KB_32X() : TCurrentDescription(current::currentModel(u"TBGR_KB_32X")) { } };
class TBGR_KA_13X final : public TCurrentDescription { public: TBGR_KA_13X() : TCurrentDescription(current::currentModel(u"TBGR_KA_13X")) { } };
class TBGR_KD_62X final : public TCurrentDescription { public: TBGR_KD_62X() : TCurrentDescription(current::currentModel(u"TBGR_KD_62X")) { } };
class TBGR_KC_45X final : public TCurrentDescription { public: TBGR_KC_45X() : TCurrentDescription(current::currentModel(u"TBGR_KC_45X")) { } };
class TBGR_KD_63X final : public TCurrentDescription { public: TBGR_KD_63X() : TCurrentDescription(current::currentModel(u"TBGR_KD_63X")) { } };
class TBGR_KE_72F final : public TCurrentDescription { public: TBGR_KE_72F() : TCurrentDescription(current::currentModel(u"TBGR_KE_72F")) { } };
class TBGR_KE_71F final : public TCurrentDescription { public: TBGR_KE_71F() : TCurrentDescription(current::currentModel(u"TBGR_KE_71F")) { } };
class TBGR_KC_44 final : public TCurrentDescription { public: TBGR_KC_44() : TCurrentDescription(current::currentModel(u"TBGR_KC_44")) { } };
class TBGR_KC_47 final : public TCurrentDescription { public: TBGR_KC_47() : TCurrentDescription(current::currentModel(u"TBGR_KC_47")) { } };
class TBGR_KC_49 final : public TCurrentDescription { public: TBGR_KC_49() : TCurrentDescription(current::currentModel(u"TBGR_KC_49")) { } };
class TBGR_KC_45 final : public TCurrentDescription { public: TBGR_KC_45() : TCurrentDescription(current::currentModel(u"TBGR_KC_45")) { } };
class TBGR_KB_31 final : public TCurrentDescription { public: TBGR_KB_31() : TCurrentDescription(current::currentModel(u"TBGR_KB_31")) { } };
class TBGR_KA_21 final : public TCurrentDescription { public: TBGR_KA_21() : TCurrentDescription(current::currentModel(u"TBGR_KA_21")) { } };
class TBGR_KA_14 final : public TCurrentDescription { public: TBGR_KA_14() : TCurrentDescription(current::currentModel(u"TBGR_KA_14")) { } };
class TBGR_KA_13 final : public TCurrentDescription { public: TBGR_KA_13() : TCurrentDescription(current::currentModel(u"TBGR_KA_13")) { } };
class TBGR_KA_11 final : public TCurrentDescription { public: TBGR_KA_11() : TCurrentDescription(current::currentModel(u"TBGR_KA_11")) { } };
class TBGR_KA19_SKL final : public TCurrentDescription { public: TBGR_KA19_SKL() : TCurrentDescription(current::currentModel(u"TBGR_KA19_SKL")) { } };
class TBGR_KA19_KL final : public TCurrentDescription { public: TBGR_KA19_KL() : TCurrentDescription(current::currentModel(u"TBGR_KA19_KL")) { } };
class TBGR_KA_21X final : public TCurrentDescription { public: TBGR_KA_21X() : TCurrentDescription(current::currentModel(u"TBGR_KA_21X")) { } };
class TBGR_KA_11C final : public TCurrentDescription { public: TBGR_KA_11C() : TCurrentDescription(current::currentModel(u"TBGR_KA_11C")) { } };
class TBGR_KC_45XE final : public TCurrentDescription { public: TBGR_KC_45XE() : TCurrentDescription(current::currentModel(u"TBGR_KC_45XE")) { } };
class TBGR_KC_45XR final : public TCurrentDescription { public: TBGR_KC_45XR() : TCurrentDescription(current::currentModel(u"TBGR_KC_45XR")) { } };
class TBGR_KF_81 final : public TCurrentDescription { public: TBGR_KF_81() : TCurrentDescription(current::currentModel(u"TBGR_KF_81")) { } };
// clang-format on

namespace current {

// One entry per class, in the table's order: the class's row (name, model text,
// model code, ...) and a function that makes an unbound object of the class.
struct TCurrentModelClass {
    const TCurrentModelRow* row;
    std::unique_ptr<TCurrentDescription> (*create)();
};

std::span<const TCurrentModelClass> currentModelClasses();

} // namespace current
