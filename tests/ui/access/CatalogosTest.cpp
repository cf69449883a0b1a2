#include "ui/access/uAcesso.h"
#include "ui/access/uAcessoBeneficio.h"
#include "ui/access/uAcessoCargoSalario.h"
#include "ui/access/uAcessoFolha.h"

#include "core/base/Contexto.h"
#include "platform/db/Connection.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

class Catalogos : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table grupos_acessos (id serial, idGrupo int not null, rotina varchar(100) not null,"
        " acesso char(1) not null, operacao varchar(100) not null, codModulo varchar(6) not null);"
        "create table grupos_usuario (id int, nome varchar(50), acessodefault char(1) default '1');"
        "create table relatorios (id int, nome varchar(60), tipo char(1), sistema char(1), nomeArquivo "
        "varchar(60));"
        "create table configuracoes (regimeEmpresa char(1));"
        "create table hierarquias (codigo varchar(15), codNaturezaJuridica varchar(4));"
        "insert into configuracoes values ('V')"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
    TListaOperacoes::FreeInstance();
  }
  void TearDown() override { TListaOperacoes::FreeInstance(); }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  test::ProgramasTeste programas{QStringLiteral("FP")};
};

struct Contagem {
  int total = 0, padrao = 0, soAcesso = 0, outras = 0;
  bool operator==(const Contagem&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Contagem& c) {
  return os << c.total << " (" << c.padrao << " default, " << c.soAcesso << " ACE only, " << c.outras
            << " own)";
}

Contagem contar(const TAcesso& a) {
  Contagem n;
  for (const auto& p : a.getPontoAcessos()) {
    QStringList ops;
    for (const auto& op : p->getOperacoes()) ops << op->getNome() + ":" + op->getDescricao();
    ++n.total;
    if (ops == QStringList{"ACE:Acesso", "INC:Inclusão", "CON:Consulta", "ALT:Alteração", "EXC:Exclusão"})
      ++n.padrao;
    else if (ops == QStringList{"ACE:Acesso"})
      ++n.soAcesso;
    else
      ++n.outras;
  }
  return n;
}

QStringList operacoes(const TPontoAcesso* p) {
  QStringList ops;
  if (p)
    for (const auto& op : p->getOperacoes()) ops << op->getNome() + ":" + op->getDescricao();
  return ops;
}

}  // namespace

TEST_F(Catalogos, DeclaredEntriesOfEachModule) {
  // A private employer: the general catalogue leaves out the public-only
  // place of work, which carries the default operations.
  EXPECT_EQ(contar(*TAcesso::Create(3)), (Contagem{136, 81, 36, 19}));
  EXPECT_EQ(contar(*TAcesso::Create<TAcessoFolha>(3)), (Contagem{263, 52, 151, 60}));
  EXPECT_EQ(contar(*TAcesso::Create<TAcessoBeneficio>(3)), (Contagem{44, 22, 16, 6}));
  EXPECT_EQ(contar(*TAcesso::Create<TAcessoCargoSalario>(3)), (Contagem{37, 16, 16, 5}));
  // built in the shell's order, each code keeps the first caption seen
  EXPECT_EQ(TAcesso::GetOperacoes().at(QStringLiteral("INC")).getNome(), "Inclusão");
}

TEST_F(Catalogos, RegimeOfTheEmployerAtBuildTime) {
  auto privada = TAcesso::Create(3);
  EXPECT_EQ(privada->getPontoAcesso(QStringLiteral("cadastro_localexercicio")), nullptr);
  EXPECT_EQ(privada->getPontoAcesso(QStringLiteral("cadastro_estabelecimentos_obras"))->getDescricao(),
            "Cadastro de Estabelecimentos/Obras");
  EXPECT_EQ(TAcesso::Create<TAcessoFolha>(3)
                ->getPontoAcesso(QStringLiteral("mudanca_centros_custos"))
                ->getDescricao(),
            "Mudança de centro de custo");

  c.Execute(QStringLiteral("update configuracoes set regimeEmpresa = 'P'"));
  auto publica = TAcesso::Create(3);
  EXPECT_EQ(contar(*publica).total, 137);
  EXPECT_NE(publica->getPontoAcesso(QStringLiteral("cadastro_localexercicio")), nullptr);
  EXPECT_EQ(publica->getPontoAcesso(QStringLiteral("cadastro_estabelecimentos_obras"))->getDescricao(),
            "Cadastro de Estabelecimentos/Unidades de Órgãos Públicos");
  EXPECT_EQ(TAcesso::Create<TAcessoFolha>(3)
                ->getPontoAcesso(QStringLiteral("mudanca_centros_custos"))
                ->getDescricao(),
            "Mudança de C.Custo / Unid. Orçamentária");
  // the one built before keeps what it was built with
  EXPECT_EQ(privada->getPontoAcesso(QStringLiteral("cadastro_localexercicio")), nullptr);
}

TEST_F(Catalogos, RowsWrittenForDeclaredPoints) {
  TAcesso::Create(3)->gravarTodasOperacoes(QStringLiteral("Torvik"));
  TAcesso::Create<TAcessoFolha>(3)->gravarTodasOperacoes(QStringLiteral("FP"));
  const auto rows = [&](const QString& rotina, const QString& modulo) {
    return test::queryText(c, QStringLiteral("select operacao from grupos_acessos where rotina = '%1' and "
                                             "codModulo = '%2' order by id")
                                  .arg(rotina, modulo));
  };
  // declared twice: one row per operation code
  EXPECT_EQ(rows(QStringLiteral("carga_layouts"), QStringLiteral("Torvik")), "ACE");
  EXPECT_EQ(rows(QStringLiteral("processo_admjud"), QStringLiteral("Torvik")),
            "ACE|INC|CON|ALT|EXC|INC_INFOSUSPENSAO|ALT_INFOSUSPENSAO|EXC_INFOSUSPENSAO");
  EXPECT_EQ(rows(QStringLiteral("rel_provisao_ferias"), QStringLiteral("FP")), "ACE");
  EXPECT_EQ(rows(QStringLiteral("esocial_s1295"), QStringLiteral("FP")), "ACE|INC");  // no EXC
  EXPECT_EQ(rows(QStringLiteral("fundo_previdenciario_lista"), QStringLiteral("FP")), "ACE|INC|CON|ALT|EXC");
  EXPECT_EQ(rows(QStringLiteral("cadastro_localexercicio"), QStringLiteral("Torvik")), "");
  // a key of two modules: rows of either grant it
  c.Execute(
      QStringLiteral("update grupos_acessos set acesso = '0' where rotina = 'cadastro_unidadesNegocio' "
                     "and codModulo = 'FP'"));
  EXPECT_TRUE(TAcesso::Create<TAcessoFolha>(3)->temAcesso(QStringLiteral("cadastro_unidadesNegocio"),
                                                          QStringLiteral("ACE")));
}

TEST_F(Catalogos, OwnOperationsInTheirOrder) {
  auto geral = TAcesso::Create(3);
  auto folha = TAcesso::Create<TAcessoFolha>(3);
  auto beneficio = TAcesso::Create<TAcessoBeneficio>(3);
  auto cargos = TAcesso::Create<TAcessoCargoSalario>(3);
  EXPECT_EQ(operacoes(geral->getPontoAcesso(QStringLiteral("cadastro_funcoes"))).join(','),
            "INC_GRA:Incluir gratificação,CON_GRA:Consultar gratificação,ALT_GRA:Alterar gratificação,"
            "EXC_GRA:Excluir gratificação,ACE:Acesso,INC:Inclusão,CON:Consulta,ALT:Alteração,EXC:Exclusão");
  EXPECT_EQ(operacoes(geral->getPontoAcesso(QStringLiteral("email_lote"))).join(','),
            "ACE:Acesso,EXC:Exclusão,CON:Consulta");
  EXPECT_EQ(operacoes(folha->getPontoAcesso(QStringLiteral("rel_provisao_ferias"))).join(','), "ACE:Acesso");
  EXPECT_EQ(folha->getPontoAcesso(QStringLiteral("rel_provisao_ferias"))->getDescricao(),
            "Relatório - Provisão analítica/sintética");  // the first of two
  EXPECT_EQ(
      operacoes(folha->getPontoAcesso(QStringLiteral("integracao_exportacao_historico_fgts"))).join(','),
      "ACE:Realizar exportação do histórico do FGTS");
  EXPECT_EQ(operacoes(beneficio->getPontoAcesso(QStringLiteral("pacote_beneficio"))).join(','),
            "INC:Inclusão,EXC:Exclusão");
  EXPECT_EQ(beneficio->getPontoAcesso(QStringLiteral("integracao_vale_transporte"))->getDescricao(),
            "Integração de vales refeição");
  EXPECT_EQ(operacoes(cargos->getPontoAcesso(QStringLiteral("tabelaSalarial_lista_historico"))).join(','),
            "EXC:Exclusão,ACE:Acesso");
  EXPECT_EQ(operacoes(cargos->getPontoAcesso(QStringLiteral("progressao_coletiva"))).join(','),
            "ACE:Acesso,INC:Inclusão,CON:Consulta,ALT:Alteração,EXC:Exclusão,aplicar:Aplicar lote,"
            "imprimir:Imprimir lote");
}
