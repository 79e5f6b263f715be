#include "descriptions/current/CurrentModels.h"

namespace current {
namespace {

template <class T>
std::unique_ptr<TCurrentDescription> make()
{
    return std::make_unique<T>();
}

template <class T>
TCurrentModelClass entry()
{
    return {&T().modelRow(), &make<T>};
}

} // namespace

std::span<const TCurrentModelClass> currentModelClasses()
{
    // clang-format off
    static const TCurrentModelClass kClasses[] = {
        entry<TBGR_KC_43>(), entry<TBGR_KD_61>(), entry<TBGR_KA_11B>(), entry<TBGR_KA_12>(),
        entry<TBGR_KB_31X>(), entry<TBGR_KB_32X>(), entry<TBGR_KA_13X>(), entry<TBGR_KD_62X>(),
        entry<TBGR_KC_45X>(), entry<TBGR_KD_63X>(), entry<TBGR_KE_72F>(), entry<TBGR_KE_71F>(),
        entry<TBGR_KC_44>(), entry<TBGR_KC_47>(), entry<TBGR_KC_49>(), entry<TBGR_KC_45>(),
        entry<TBGR_KB_31>(), entry<TBGR_KA_21>(), entry<TBGR_KA_14>(), entry<TBGR_KA_13>(),
        entry<TBGR_KA_11>(), entry<TBGR_KA19_SKL>(), entry<TBGR_KA19_KL>(), entry<TBGR_KA_21X>(),
        entry<TBGR_KA_11C>(), entry<TBGR_KC_45XE>(), entry<TBGR_KC_45XR>(), entry<TBGR_KF_81>(),
    };
    // clang-format on
    return kClasses;
}

} // namespace current
