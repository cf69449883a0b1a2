#include "ui/api/ApiAbstractBusiness.h"

#include "core/base/uBrennExceptions.h"
#include "ui/api/ApiCommons.h"
#include "ui/api/ApiSessao.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::api;

namespace {

// Adds an error when "falhar" is set, doubles "valor" otherwise.
class TApiTesteDobroBusiness : public TApiAbstractBusiness {
 public:
  using TApiAbstractBusiness::TApiAbstractBusiness;
  bool lancar = false;

 protected:
  void ExecValidation() override {
    TApiAbstractBusiness::ExecValidation();
    if (paramExists(u"falhar"_qs)) addError(u"V01"_qs, u"Falha pedida"_qs);
  }
  void ExecMethod() override {
    if (lancar) throw std::runtime_error("no meio");
    addResult(u"dobro"_qs, 2 * paramAsInteger(u"valor"_qs));
  }
};

class TApiTesteVazioBusiness : public TApiAbstractBusiness {
 public:
  bool lancar = false;

 protected:
  void ExecMethod() override {
    if (lancar) throw std::runtime_error("falhou");
  }
};

}  // namespace

TEST(Business, ParametersKeepTheirFirstValueAndReadAsAsked) {
  TApiTesteVazioBusiness b;
  b.addParameter(u" CPF "_qs, rtl::Variant(u"111"_qs));
  b.addParameter(u"cpf"_qs, rtl::Variant(u"222"_qs));
  EXPECT_EQ(b.paramAsString(u"Cpf"_qs), u"111");

  b.addParameter(u"virgula"_qs, rtl::Variant(u"12,5"_qs));
  b.addParameter(u"ponto"_qs, rtl::Variant(u" 12.5 "_qs));
  b.addParameter(u"iso"_qs, rtl::Variant(u"2024-02-10"_qs));
  b.addParameter(u"br"_qs, rtl::Variant(u"10/02/2024"_qs));
  b.addParameter(u"nulo"_qs, rtl::Variant());
  b.addParameter(u"obj"_qs, std::make_shared<TJson>(TJson{{"a", 1}}));
  EXPECT_EQ(b.paramAsInteger(u"virgula"_qs), 0);
  EXPECT_EQ(b.paramAsCurrency(u"virgula"_qs), rtl::Currency::fromDouble(12.5));
  EXPECT_EQ(b.paramAsCurrency(u"ponto"_qs), rtl::Currency::fromDouble(12.5));
  EXPECT_EQ(b.paramAsDateTime(u"iso"_qs), rtl::EncodeDate(2024, 2, 10));
  EXPECT_EQ(b.paramAsDateTime(u"br"_qs), rtl::TDateTime());
  EXPECT_TRUE(b.paramIsNull(u"nulo"_qs));
  EXPECT_TRUE(b.paramIsNull(u"ausente"_qs));
  EXPECT_FALSE(b.paramIsNull(u"obj"_qs));
  EXPECT_EQ(b.paramAsString(u"obj"_qs), u"");
  ASSERT_NE(b.paramAsJSONObject(u"OBJ"_qs), nullptr);
  EXPECT_EQ(b.paramAsJSONArray(u"obj"_qs), nullptr);
  EXPECT_EQ(b.paramAsCurrency(u"obj"_qs), rtl::Currency());
}

TEST(Business, MessagesMergeByCodeErrorsNever) {
  TApiTesteVazioBusiness b;
  b.addMessage(u"m1"_qs, u"primeira"_qs);
  b.addMessage(u" M1 "_qs, u"segunda"_qs);
  b.addMessage(u"m2"_qs, u"  "_qs);
  b.addError(u"E1"_qs, u"um"_qs);
  b.addError(u"E1"_qs, u"outro"_qs, u"aqui"_qs);
  ASSERT_EQ(b.getMessages().Count(), 1);
  EXPECT_EQ(b.getMessages().GetItem(0)->ItemValue(), u"primeira");
  ASSERT_EQ(b.getErrors().Count(), 2);
  EXPECT_EQ(b.getErrors().GetItem(0)->ItemReference(), u"TApiTesteVazioBusiness");
  EXPECT_EQ(b.getErrors().GetItem(1)->ItemReference(), u"aqui");
}

TEST(Business, ResultWithoutValuesIsTheStatusOfTheRun) {
  TApiTesteVazioBusiness ok;
  ok.execute();
  EXPECT_EQ(ok.getReturn().toJson().dump(), R"({"result":true})");

  TApiTesteVazioBusiness falho;
  falho.lancar = true;
  EXPECT_THROW(falho.execute(), std::runtime_error);
  EXPECT_FALSE(falho.getStatus());
  EXPECT_EQ(falho.getReturn().toJson().dump(), R"({"result":false})");
}

TEST(Business, FailedValidationRaisesAndLeavesItsErrorsForTheEnvelope) {
  TApiTesteDobroBusiness b;
  b.addParameter(u"falhar"_qs, rtl::Variant(1));
  try {
    b.execute();
    FAIL();
  } catch (const core::EInvalidRequestException& e) {
    EXPECT_EQ(e.Message(), u"Os parâmetros informados não foram devidamente validados");
    EXPECT_EQ(e.StatusCode(), 400);
  }
  EXPECT_EQ(b.getReturn().toJson().dump(),
            R"({"_erro":[["V01","Falha pedida","TApiTesteDobroBusiness"]],"result":false})");
}

TEST(Business, StoredValuesBecomeTheEnvelopeOnce) {
  TApiTesteDobroBusiness b;
  b.addParameter(u"valor"_qs, rtl::Variant(u"21"_qs));
  b.execute();
  b.setResult(3);
  b.setResult(4);  // replaces the 3 in place
  EXPECT_EQ(b.AsInteger(), 4);
  EXPECT_EQ(b.AsInteger(u"DOBRO"_qs), 42);
  EXPECT_EQ(b.AsString(u"dobro"_qs), u"");  // another kind
  b.addResult(u"nome"_qs, u"x"_qs);
  b.addResult(u"quando"_qs, rtl::EncodeDate(2024, 2, 10));
  b.addResultDate(u"dia"_qs, rtl::TDateTime());
  // In stored order: the whole result (4) replaces "dobro", then named
  // members turn it back into an object.
  EXPECT_EQ(b.getReturn().toJson().dump(),
            R"({"result":{"nome":"x","quando":"2024-02-10 00:00:00","dia":null}})");
  b.addMessage(u"M"_qs, u"depois"_qs);
  b.addResult(u"tarde"_qs, u"demais"_qs);
  const TJson j = b.getReturn().toJson();
  EXPECT_EQ(j["_msg"][0][1], "depois");  // errors and messages follow every call
  EXPECT_EQ(j["result"], TJson::object());
}

TEST(Business, PartnerLoginsAreRefusedOnlyInsideAWebSession) {
  EXPECT_EQ(TApiCommonsSessao::getUsuarioLogin(), u"Indefinido");
  TApiTesteVazioBusiness b;
  EXPECT_FALSE(b.isValidated());  // no run yet
  b.execute();
  EXPECT_TRUE(b.isValidated());
  TApiSessao sessao;
  sessao.valores[u"usuario.login"_qs] = u" INTEGRA_VAZEZ "_qs;
  TApiSessaoScope escopo(sessao);
  EXPECT_EQ(TApiCommonsSessao::getUsuarioLogin(), u"INTEGRA_VAZEZ");
  EXPECT_FALSE(b.isValidated());
  EXPECT_EQ(b.getErrors().GetItem(0)->GetDescription(), u"A01: Token de acesso não autorizado");
}

TEST(ApiUtils, StrictIsoDates) {
  struct Caso {
    const char* texto;
    bool ok;
    rtl::TDateTime esperado;
  };
  const rtl::TDateTime dia = rtl::EncodeDate(2024, 2, 10);
  for (const Caso& c :
       {Caso{"2024-02-10", true, dia},
        Caso{"2024-02-10T08:30:15Z", true, dia + rtl::EncodeTime(8, 30, 15, 0).dayNumber()},
        Caso{"2024-02-10 08:30:15.250-03:00", true, dia + rtl::EncodeTime(8, 30, 15, 0).dayNumber()},
        Caso{"2024-02-30", false, {}}, Caso{"10/02/2024", false, {}}, Caso{"2024-02-10x", false, {}},
        Caso{"", false, {}}}) {
    rtl::TDateTime lido(99);
    EXPECT_EQ(TApiCommonsUtils::TryStrDateToDateTime(QString::fromUtf8(c.texto), lido), c.ok) << c.texto;
    EXPECT_EQ(lido, c.esperado) << c.texto;
  }
  EXPECT_TRUE(TApiCommonsUtils::VerificarExpressaoReg(u"abc123"_qs, u"^[a-z]+\\d+$"_qs));
  EXPECT_FALSE(TApiCommonsUtils::VerificarExpressaoReg(u"abc"_qs, u"("_qs));
}
