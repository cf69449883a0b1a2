#include "core/base/Contexto.h"
#include "platform/db/Connection.h"
#include "ui/access/uAcessoFolha.h"
#include "ui/menus/ControleAcessoSistema.h"
#include "ui/menus/MenusModulos.h"
#include "ui/menus/uEstruturaAcesso.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using namespace kelpo::ui::menus;

namespace {

QStringList legendas(const TAbstractMenu& menu) {
  QStringList l;
  for (const auto& i : menu.getItemsMenu()) l << i->getDescricao();
  return l;
}

TCondicoesMenu privada() {
  return {};
}
TCondicoesMenu publica() {
  TCondicoesMenu c;
  c.publica = c.publicaOuMista = true;
  return c;
}

}  // namespace

TEST(Menus, TopLevelMenusOfEachModule) {
  struct Caso {
    const char* codigo;
    QStringList menus;
  } casos[] = {
      {"FP", {"&Colaboradores", "&Tabelas", "&Lançamentos", "&Movimentações", "&Processos", "&Integrações"}},
      {"Torvik", {"&Tabelas", "&Cadastros", "&Autorizações", "&Utilitários", "Sistemas eSocial", "&Sessões"}},
      {"PTE",
       {"&Tabelas", "&Lançamentos", "&Ponto", "&Banco de horas", "&Processos", "&Integrações", "&Períodos"}},
      {"SMT", {"&Cadastros", "&Tabelas", "C&olaboradores", "&Medicina", "&Segurança"}},
      {"GPE", {"&Recursos Humanos", "Indicadores e Metas", "&Portal Web", "&Movimentações"}},
      {"CS", {"Cargos e Funções", "Tabelas", "Lotação", "Salários", "Posições", "Pesquisas salariais"}},
      {"BEN",
       {"Tabelas", "&Benefícios", "&Lançamentos", "&Pedidos", "&Movimentação mensal", "&Empréstimos",
        "&Previdência especial"}},
      {"SEL", {"&Tabelas", "&Recrutamento", "&Seleção", "&Integrações"}},
      {"TRE", {"&Tabelas", "&Cadastros", "&Lançamentos", "&Processos"}},
  };
  for (const Caso& k : casos) {
    const TModulo modulo(QString::fromLatin1(k.codigo), publica());
    EXPECT_EQ(legendas(modulo.getMenuPrincipal()), k.menus) << k.codigo;
  }
  EXPECT_TRUE(entradasMenu(u"GR"_qs).empty());
}

TEST(Menus, TheEmployersRegimeShapesThePayrollTree) {
  const TModulo priv(u"FP"_qs, privada());
  const TItemMenu* colaboradores = priv.getMenuPrincipal().procurar(u"&Colaboradores"_qs);
  ASSERT_NE(colaboradores, nullptr);
  EXPECT_EQ(legendas(*colaboradores).mid(0, 8),
            (QStringList{"Ad&missões preliminares", "&Funcionários", "&Sócios / Diretores", "-",
                         "&Estagiários", "-", "&Autônomos", "-"}));
  EXPECT_EQ(legendas(*colaboradores).at(8), "-");  // two separators follow "&Autônomos"
  EXPECT_EQ(priv.getMenuPrincipal().procurar(u"&Aposentados"_qs), nullptr);
  EXPECT_EQ(priv.getMenuPrincipal().procurar(u"&Servidores / Estatutários"_qs), nullptr);
  EXPECT_FALSE(priv.getMenuPrincipal().procurar(u"Regime próprio (RPPS)"_qs)->isHabilitado());
  EXPECT_NE(priv.getMenuPrincipal().procurar(u"Mudança de centro de c&usto"_qs), nullptr);

  const TModulo pub(u"FP"_qs, publica());
  const TItemMenu* servidores = pub.getMenuPrincipal().procurar(u"&Servidores / Estatutários"_qs);
  ASSERT_NE(servidores, nullptr);
  EXPECT_EQ(servidores->getTeclaAtalho(), QKeySequence(u"Ctrl+S"_qs));
  EXPECT_EQ(servidores->getEventoClicar().alvo, "TFormEstatutarioLista");
  EXPECT_EQ(servidores->getImagemIndice(), 200);
  EXPECT_EQ(pub.getMenuPrincipal().procurar(u"&Sócios / Diretores"_qs), nullptr);
  EXPECT_TRUE(pub.getMenuPrincipal().procurar(u"Regime próprio (RPPS)"_qs)->isHabilitado());
  const TItemMenu* centro = pub.getMenuPrincipal().procurar(u"Mudança de C.C&usto / Unid. Orçamentária"_qs);
  ASSERT_NE(centro, nullptr);
  EXPECT_EQ(centro->getEventoClicar().preparo, "tipoAlteracao=U,pontoAcesso=mudanca_centros_custos");
  const TItemMenu* revisao = pub.getMenuPrincipal().procurar(u"Revisão de dados históricos"_qs);
  EXPECT_EQ(revisao->procurar(u"Servidores / Estatutários"_qs)->getEventoClicar().preparo, "modoHistorico=1");
}

TEST(Menus, StatesAndSwitchesOfTheIntegrations) {
  TCondicoesMenu c = privada();
  c.sagresEstados = u"PE;AL"_qs;
  const TModulo sagres(u"FP"_qs, c);
  const TItemMenu* sub = sagres.getMenuPrincipal().procurar(u"&SAGRES - &Módulo pessoal"_qs);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(legendas(*sub), (QStringList{"SAGRES - PE", "SAGRES - PE (Correções)", "SIAP - AL"}));
  EXPECT_EQ(sagres.getMenuPrincipal().procurar(u"SIPREV"_qs), nullptr);  // its own switch

  c.sagresEstados = u"  "_qs;
  c.chaves = QStringList{u"fHabilitarSiprev"_qs, u"fHabilitarReaberturaPeriodo"_qs};
  const TModulo sem(u"FP"_qs, c);
  EXPECT_EQ(sem.getMenuPrincipal().procurar(u"&SAGRES - &Módulo pessoal"_qs), nullptr);
  EXPECT_NE(sem.getMenuPrincipal().procurar(u"SIPREV"_qs), nullptr);
  EXPECT_NE(sem.getMenuPrincipal().procurar(u"Reabertura de período"_qs), nullptr);
  EXPECT_EQ(TModulo(u"FP"_qs, privada()).getMenuPrincipal().procurar(u"Reabertura de período"_qs), nullptr);
}

namespace {

class Estrutura : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table configuracoes (regimeEmpresa char(1), habilitar_reabertura_periodo char(1));"
        "insert into configuracoes values ('V', '0');"
        "create table hierarquias (codigo varchar(15), codNaturezaJuridica varchar(4));"
        "create table grupos_acessos (id serial, idGrupo int not null, rotina varchar(100) not null,"
        " acesso char(1) not null, operacao varchar(100) not null, codModulo varchar(6) not null);"
        "create table grupos_usuario (id int, nome varchar(50), acessodefault char(1) default '1');"
        "create table relatorios (id int, nome varchar(60), tipo char(1), sistema char(1), nomeArquivo "
        "varchar(60))"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  void TearDown() override {
    TEstruturaAcesso::liberar();
    AcessoGeral = nullptr;
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  test::ProgramasTeste programas{QStringLiteral("FP")};
};

}  // namespace

TEST_F(Estrutura, TreesAreBuiltOnceUntilTheRegimeChanges) {
  const auto folha = TAcesso::Create<TAcessoFolha>(3);
  AcessoGeral = folha.get();
  TModulo* fp = TEstruturaAcesso::getInstance().getModulo(u"FP"_qs);
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(TEstruturaAcesso::getInstance().getModulo(u"FP"_qs), fp);
  EXPECT_EQ(TEstruturaAcesso::getInstance().getModulo(u"XX"_qs), nullptr);
  EXPECT_EQ(TEstruturaAcesso::getInstance().getSistema().getModulos().size(), 1u);
  EXPECT_EQ(TEstruturaAcesso::getInstance().getSistema().getDescricao(), "Kelpo Gestão de Recursos Humanos");

  // access points from the catalogue current when the tree was built
  const TItemMenu* eventos = fp->getMenuPrincipal().procurar(u"&Eventos (verbas)"_qs);
  ASSERT_NE(eventos->getPontoAcesso(), nullptr);
  EXPECT_EQ(eventos->getPontoAcesso()->getNome(), "cadastro_eventos");
  // a key of the general catalogue is not the payroll catalogue's
  EXPECT_EQ(fp->getMenuPrincipal().procurar(u"&Funcionários"_qs)->getChaveAcesso(), "cadastro_funcionarios");
  EXPECT_EQ(fp->getMenuPrincipal().procurar(u"&Funcionários"_qs)->getPontoAcesso(), nullptr);
  EXPECT_EQ(fp->getMenuPrincipal().procurar(u"&Colaboradores"_qs)->getPontoAcesso(), nullptr);  // no key
  EXPECT_EQ(fp->getMenuPrincipal().procurar(u"Reabertura de período"_qs), nullptr);  // settings say "0"
  EXPECT_NE(fp->getMenuPrincipal().procurar(u"&Sócios / Diretores"_qs), nullptr);

  c.Execute(u"update configuracoes set regimeEmpresa = 'P', habilitar_reabertura_periodo = null"_qs);
  TModulo* publico = TEstruturaAcesso::getInstance().getModulo(u"FP"_qs);
  EXPECT_TRUE(TEstruturaAcesso::getInstance().isEmpresaPublica());
  EXPECT_EQ(publico->getMenuPrincipal().procurar(u"&Sócios / Diretores"_qs), nullptr);
  EXPECT_NE(publico->getMenuPrincipal().procurar(u"&Servidores / Estatutários"_qs), nullptr);
  EXPECT_NE(publico->getMenuPrincipal().procurar(u"Reabertura de período"_qs), nullptr);
}
