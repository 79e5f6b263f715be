/*
 * Checks that a newly made module hands its own core and the same settings file location to both
 * the firmware and the logo loader.
 */
#include "loaders/TLoaderFirmware.h"
#include "loaders/TLoaderLogo.h"
#include "tests/shell/ShellRig.h"

using namespace shelltest;

namespace {

class LoadersOfTheModule : public ShellTest { };

} // namespace

TEST_F(LoadersOfTheModule, BothAreWiredToTheCoreWithTheirSettingsFile)
{
    auto dm = makeDm();
    EXPECT_EQ(dm->firmware_Ldr().FiscalDevice(), &dm->fCore());
    EXPECT_EQ(dm->logo_Ldr().FiscalDevice(), &dm->fCore());
    EXPECT_EQ(dm->logo_Ldr().Image(), nullptr);
    EXPECT_TRUE(dm->firmware_Ldr().OnStart && dm->firmware_Ldr().OnProgress && dm->firmware_Ldr().OnEnd);
    // Both loaders are reached through their common base, so the same expectations on folder, name
    // and joined path apply to each.
    for (TLoaderComponent* loader : std::initializer_list<TLoaderComponent*>{&dm->firmware_Ldr(), &dm->logo_Ldr()}) {
        EXPECT_EQ(loader->Settings().Folder, ".\\Settings");
        EXPECT_EQ(loader->Settings().FileName, "settings.ini");
        EXPECT_EQ(loader->settingsFile(), TLoaderComponent::dataFolder() + "/Settings/settings.ini");
    }
}
