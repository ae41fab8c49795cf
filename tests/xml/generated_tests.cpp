#include "xmlbinding/sample.h"

#include <gtest/gtest.h>

using namespace SampleUnit;

TEST(GeneratedUnit, Smoke)
{
    auto doc = xmlbind::NewXMLDocument();
    auto root = doc->GetDocBinding<TXMLRaiz_t>(QStringLiteral("Raiz"));
    root->Get_Descritor()->Set_AnoExercicio(2021);
    EXPECT_EQ(root->Get_Descritor()->Get_AnoExercicio(), 2021);
}
