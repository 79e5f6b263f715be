#include "support/TFDMisc.h"
#include "support/gui/TComPortsCombo.h"
#include "tests/support/FakeComPorts.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(ComPortsCombo, FillsTheComboBoxOnlyWhenPortsExist)
{
    TFDMisc misc;
    TComPortsCombo ports(misc);
    EXPECT_FALSE(ports.fill_ComPortsCombo()); // no box

    auto combo = std::make_unique<QComboBox>();
    combo->addItems({"old 1", "old 2"});
    ports.set_comPortsCombo(combo.get());

    misc.comPorts = std::make_unique<FakeComPorts>(QStringList{});
    EXPECT_FALSE(ports.fill_ComPortsCombo());
    EXPECT_EQ(combo->count(), 2);

    misc.comPorts = std::make_unique<FakeComPorts>(QStringList{"COM4", "COM2"});
    EXPECT_TRUE(ports.fill_ComPortsCombo());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "COM 2");
    EXPECT_EQ(combo->itemText(1), "COM 4");

    combo.reset(); // the box is destroyed: the component forgets it
    EXPECT_EQ(ports.comPortsCombo(), nullptr);
    EXPECT_FALSE(ports.fill_ComPortsCombo());
}
