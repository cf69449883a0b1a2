#include "ui/access/AcessoModulos.h"

#include "core/base/Contexto.h"
#include "platform/db/Connection.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

class CatalogosModulos : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table grupos_acessos (id serial, idGrupo int not null, rotina varchar(100) not null,"
        " acesso char(1) not null, operacao varchar(100) not null, codModulo varchar(6) not null);"
        "create table grupos_usuario (id int, nome varchar(50), acessodefault char(1) default '1');"
        "create table relatorios (id int, nome varchar(60), tipo char(1), sistema char(1), nomeArquivo "
        "varchar(60));"
        "create table configuracoes (regimeEmpresa char(1));"
        "insert into configuracoes values ('V')"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  test::ProgramasTeste programas{QStringLiteral("SMT")};
};

QStringList operacoes(const TPontoAcesso* p) {
  QStringList ops;
  if (p)
    for (const auto& op : p->getOperacoes()) ops << op->getNome() + ":" + op->getDescricao();
  return ops;
}

const QStringList kPadrao{"ACE:Acesso", "INC:Inclusão", "CON:Consulta", "ALT:Alteração", "EXC:Exclusão"};

}  // namespace

TEST_F(CatalogosModulos, PointsOfEachModule) {
  EXPECT_EQ(TAcesso::Create<TAcessoPessoas>(3)->getPontoAcessos().size(), 48u);
  EXPECT_EQ(TAcesso::Create<TAcessoMedicina>(3)->getPontoAcessos().size(), 92u);
  EXPECT_EQ(TAcesso::Create<TAcessoPonto>(3)->getPontoAcessos().size(), 71u);
  EXPECT_EQ(TAcesso::Create<TAcessoSelecao>(3)->getPontoAcessos().size(), 31u);
  EXPECT_EQ(TAcesso::Create<TAcessoTreinamento>(3)->getPontoAcessos().size(), 25u);
  const auto relatorio = TAcesso::Create<TAcessoFRelatorio>(3);
  ASSERT_EQ(relatorio->getPontoAcessos().size(), 1u);
  EXPECT_EQ(operacoes(relatorio->getPontoAcesso(u"formatador_relatorio"_qs)), QStringList{"ACE:Acesso"});

  const auto medicina = TAcesso::Create<TAcessoMedicina>(3);
  EXPECT_EQ(
      operacoes(medicina->getPontoAcesso(u"cadastro_asorisco"_qs)),
      (QStringList{"INC:Inclusão de risco ocupacional do ASO", "EXC:Exclusão de risco ocupacional do ASO"}));
  EXPECT_EQ(operacoes(medicina->getPontoAcesso(u"cadastro_rat"_qs)), kPadrao);
  EXPECT_EQ(operacoes(medicina->getPontoAcesso(u"cadastro_ppp"_qs)).size(), 5);
  // own operations before the defaults, where the list puts them first
  const auto pessoas = TAcesso::Create<TAcessoPessoas>(3);
  EXPECT_EQ(operacoes(pessoas->getPontoAcesso(u"configuracoes_portalWeb"_qs)),
            QStringList({"GESE:Gerar senhas do portal", "VISE:Visualizar usuários do portal"}) + kPadrao);
  EXPECT_EQ(operacoes(pessoas->getPontoAcesso(u"avaliacoes_colaboradores"_qs)),
            kPadrao + QStringList{"MATRIZ:Visualizar matriz"});
  EXPECT_NE(TAcesso::Create<TAcessoPonto>(3)->getPontoAcesso(u"planejanejamento_escala_revezamento"_qs),
            nullptr);
}

TEST_F(CatalogosModulos, CustomReportsWithRightsComeFirst) {
  c.Execute(QStringLiteral(
      "insert into relatorios values (77, ' Absenteísmo ', '1', '0', null), (78, 'Sem direitos', '1', '0', "
      "null),"
      " (79, 'Do sistema', '1', '1', null);"
      "insert into grupos_acessos (idGrupo, rotina, acesso, operacao, codModulo) values"
      " (5, '77', '1', 'ACE', 'SMT'), (5, '79', '1', 'ACE', 'SMT'), (5, '78', '1', 'ACE', 'PTE')"));
  const auto medicina = TAcesso::Create<TAcessoMedicina>(3);
  ASSERT_EQ(medicina->getPontoAcessos().size(), 93u);
  EXPECT_EQ(medicina->getPontoAcessos().front()->getNome(), "77");
  EXPECT_EQ(medicina->getPontoAcessos().front()->getDescricao(), "Relatório customizado - Absenteísmo");
  EXPECT_EQ(TAcesso::Create<TAcessoPessoas>(3)->getPontoAcessos().size(), 48u);  // never loads them
}
