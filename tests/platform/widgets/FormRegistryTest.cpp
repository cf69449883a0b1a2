#include "platform/widgets/FormRegistry.h"

#include <gtest/gtest.h>

namespace kelpo::widgets {
namespace {

class RegisteredForm : public Form {
 public:
  using Form::Form;
  int created = 0;

 protected:
  void FormCreate() override { ++created; }
};

TEST(FormRegistry, CreatesByNameWithOwnerAndRefusesUnknownNames) {
  RegisterFormClass<RegisteredForm>(QStringLiteral("TFormRegistrado"));
  Form owner;
  auto form = CreateFormByName(QStringLiteral("TFormRegistrado"), &owner);
  auto* typed = dynamic_cast<RegisteredForm*>(form.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->parentWidget(), &owner);
  EXPECT_EQ(typed->created, 1);  // the creation step ran
  EXPECT_TRUE(FormClassRegistered(QStringLiteral("TFormRegistrado")));

  UnregisterFormClass(QStringLiteral("TFormRegistrado"));
  try {
    CreateFormByName(QStringLiteral("TFormRegistrado"));
    FAIL() << "no error";
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Classe \"TFormRegistrado\" inexistente."));
  }
}

}  // namespace
}  // namespace kelpo::widgets
