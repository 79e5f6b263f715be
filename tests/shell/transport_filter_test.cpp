#include "shell/TTransportCypherFilterDynamicKey.h"
#include "shell/TTransportFilterFactory.h"

#include <gtest/gtest.h>

TEST(TransportFilter, DynamicKeyFilterIsOfferedUnderItsId)
{
    TTransportFilterFactory factory;
    TTransportCypherFilterDynamicKey::registerWith(factory);
    TTransportCypherFilterDynamicKey::registerWith(factory); // again: still one entry
    EXPECT_EQ(factory.RegisteredFilters(), QStringList{"PC1DynamicKey"});
    auto filter = factory.CreateFilter("PC1DynamicKey");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->Id(), QStringLiteral("PC1DynamicKey"));
    EXPECT_EQ(factory.CreateFilter("PC1"), nullptr);
    TTransportCypherFilterDynamicKey::unregisterFrom(factory);
    EXPECT_FALSE(factory.IsRegistered("PC1DynamicKey"));
    TTransportCypherFilterDynamicKey::unregisterFrom(factory);
}

TEST(TransportFilter, EveryObjectHasItsOwnRandomKey)
{
    TTransportCypherFilterDynamicKey a;
    TTransportCypherFilterDynamicKey b;
    const QString ka = a.GetParameterValue("Key");
    const QString kb = b.GetParameterValue("Key");
    for (const QString& key : {ka, kb}) {
        ASSERT_EQ(key.size(), 16);
        for (QChar c : key) {
            EXPECT_GE(c.unicode(), 32);
            EXPECT_LE(c.unicode(), 254);
        }
    }
    EXPECT_NE(ka, kb);
}

TEST(TransportFilter, CipherRoundTripAndKeyReplacement)
{
    TTransportCypherFilterDynamicKey a;
    TTransportCypherFilterDynamicKey b;
    const QByteArray plain("fiscal device \x00\x01\xFF data", 22);
    const QByteArray sealed = a.ProcessOutput(plain);
    EXPECT_EQ(sealed.size(), plain.size());
    EXPECT_NE(sealed, plain);
    EXPECT_EQ(a.ProcessInput(sealed), plain);
    EXPECT_NE(b.ProcessInput(sealed), plain); // another object's key does not open it

    // Setting "Key" replaces the random key of the delegate: both agree now.
    const QString shared = QStringLiteral("0123456789ABCDEF");
    EXPECT_TRUE(a.SetParameterValue("Key", shared));
    EXPECT_TRUE(b.SetParameterValue("Key", shared));
    EXPECT_EQ(a.GetParameterValue("Key"), shared);
    EXPECT_EQ(b.ProcessInput(a.ProcessOutput(plain)), plain);
    EXPECT_FALSE(a.SetParameterValue("Other", "x"));
    EXPECT_EQ(a.GetParameters(), QStringList{"Key"});
    EXPECT_EQ(a.GetUserParameters(), QStringList{"Key"});
}
