// Exports through small layouts over the people and their dependants.
#include "core/base/Ganchos.h"
#include "core/dictionary/Tabela.h"
#include "fixtures/LayoutsTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/layouts/ProcessarLayouts.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kelpo::formula {
namespace {

std::string erros(const TProcessarLayouts& run) {
  QStringList r;
  for (const auto& m : run.logErro.getErros()) r << m.texto;
  for (const auto& m : run.logErro.getAdvertencias()) r << m.texto;
  return r.join(" | ").toStdString();
}

using test::CampoTeste;

class RemessaLayoutTest : public ::testing::Test {
 protected:
  QString arquivo() const { return dir.filePath(QStringLiteral("saida.txt")); }
  QString conteudo() const {
    QFile f(arquivo());
    return QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>"));
  }
  bool executar(const QString& codigo, TProcessarLayouts* run = nullptr) {
    TProcessarLayouts proprio(codigo, arquivo());
    TProcessarLayouts& p = run ? *run : proprio;
    p.mostrarCriticas = false;
    return p.execute();
  }
  // People (parent, by id) and their dependants (child, by id), one name each.
  int paisEFilhos(const QString& paiParaFilho) {
    banco.layout("0001", "E", "F", "pessoas", {}, paiParaFilho);
    const int pai = banco.registro("0001", 1, "M", "pessoas");
    banco.campos(pai, {{.tabela = "pessoas", .campo = "nome", .tamanho = 6}});
    banco.ordem(pai, 1, "id");
    const int filho = banco.registro("0001", 2, "M", "pessoas_dependentes", {}, pai);
    banco.campos(filho, {{.tipo = "V", .valorFixo = "D", .tamanho = 1},
                         {.tabela = "pessoas_dependentes", .campo = "nome", .tamanho = 5},
                         {.tabela = "pessoas", .campo = "nome", .tamanho = 5}});  // through the foreign key
    banco.ordem(filho, 1, "id");
    banco.quebra(filho, "idPessoa", "id");
    return pai;
  }

  test::LayoutsTeste banco;
  QTemporaryDir dir;
};

TEST_F(RemessaLayoutTest, CountersTotalsAndRejectedLines) {
  banco.c().Execute(QStringLiteral("update pessoas set cpf = '1' where id in (1, 2)"));
  banco.layout("0001", "E", "F", "pessoas");
  const int cabecalho = banco.registro("0001", 1, "G", "pessoas");
  const CampoTeste arquivoA{
      .tipo = "S", .tamanho = 3, .alinhamento = "D", .preenchimento = "0", .tipoSequencial = "A"};
  banco.campos(cabecalho, {arquivoA, arquivoA});
  const int detalhe = banco.registro("0001", 2, "M", "pessoas");
  CampoTeste umaVez = arquivoA;
  umaVez.naoIncSeqReg = "1";
  banco.ordem(detalhe, 1, "id");
  banco.campos(detalhe,
               {umaVez,
                umaVez,
                {.tabela = "pessoas", .campo = "nome", .tamanho = 5},
                {.tabela = "pessoas", .campo = "remuneracao", .tamanho = 6},
                {.tabela = "pessoas", .campo = "cpf", .descricao = "CPF", .tamanho = 1, .obrigatorio = "1"}});
  const int rodape = banco.registro("0001", 3, "G", "pessoas");
  const CampoTeste soma{
      .tipo = "T", .tabela = "pessoas", .campo = "remuneracao", .tamanho = 7, .tipoTotalizador = "C"};
  banco.campos(rodape,
               {{.tipo = "T", .tamanho = 3, .alinhamento = "D", .preenchimento = "0", .tipoTotalizador = "R"},
                soma,
                soma});

  TProcessarLayouts run(QStringLiteral("0001"), arquivo());
  run.putCamposChaves({"id"});
  EXPECT_TRUE(executar("0001", &run));
  // Caio has no CPF: his line is left out, of the count and of the sum too.
  EXPECT_EQ(conteudo(),
            "001002\r\n"
            "003003Ana  10,5  1\r\n"
            "004004Bruno3000  1\r\n"
            "0043010,5 0      \r\n");
  ASSERT_EQ(run.getValorCamposIgnorados().size(), 1u);
  EXPECT_EQ(run.getValorCamposIgnorados()[0][0].toInt64(), 3);
  ASSERT_EQ(run.logErro.getErros().size(), 1);
  EXPECT_EQ(run.logErro.getErros()[0].texto,
            "Campo obrigatório não informado (CPF)\r (005005Caio 1500  ) Registro No. 3");
}

TEST_F(RemessaLayoutTest, ChildDrivenOutputWritesOnlyParentsWithChildren) {
  paisEFilhos("0");
  {
    TProcessarLayouts r(QStringLiteral("0001"), arquivo());
    EXPECT_TRUE(executar("0001", &r)) << erros(r);
  }
  EXPECT_EQ(conteudo(), "Bruno \r\nDDuda Bruno\r\nDEdu  Bruno\r\n");
}

TEST_F(RemessaLayoutTest, ChildDrivenGroupsCloseWithTheRecordsBesideTheirChildren) {
  const int pai = paisEFilhos("0");
  banco.c().Execute(QStringLiteral("insert into pessoas_dependentes (idPessoa, nome) values (1, 'Fia')"));
  // A closing record over the parent's table: one line per group, written as
  // the group ends (the last at the record's own turn), whatever its kind and
  // also when the caller feeds it and the parent from one data set.
  const int rodape = banco.registro("0001", 3, "G", "pessoas", {}, pai);
  banco.quebra(rodape, "id", "id");
  banco.campos(rodape, {{.tipo = "V", .valorFixo = "T", .tamanho = 1},
                        {.tabela = "pessoas", .campo = "nome", .tamanho = 5}});
  struct Caso {
    const char* tipo;
    bool dadosDoChamador;
    const char* esperado;
  };
  const char* anaPrimeiro =
      "Ana   \r\nDFia  Ana  \r\nTAna  \r\nBruno \r\nDDuda Bruno\r\nDEdu  Bruno\r\nTBruno\r\n";
  // The caller's dependants come in their own order: Bruno's first.
  const char* brunoPrimeiro =
      "Bruno \r\nDDuda Bruno\r\nDEdu  Bruno\r\nTBruno\r\nAna   \r\nDFia  Ana  \r\nTAna  \r\n";
  for (const Caso& caso : {Caso{"G", false, anaPrimeiro}, Caso{"M", false, anaPrimeiro},
                           Caso{"G", true, brunoPrimeiro}, Caso{"M", true, brunoPrimeiro}}) {
    SCOPED_TRACE(std::string(caso.tipo) + (caso.dadosDoChamador ? " caller" : " query"));
    banco.c().Execute(QStringLiteral("update layouts_registros set tipogeracao = :t where id = :r"),
                      {{"t", QString::fromLatin1(caso.tipo)}, {"r", rodape}});
    db::Query pessoas(banco.c()), dependentes(banco.c());
    pessoas.SetSQL(QStringLiteral("select * from pessoas order by id"));
    dependentes.SetSQL(QStringLiteral("select * from pessoas_dependentes order by id"));
    pessoas.Open();
    dependentes.Open();
    TProcessarLayouts run(QStringLiteral("0001"), arquivo());
    if (caso.dadosDoChamador) {
      run.SetArrayTabelas({"pessoas", "pessoas_dependentes"});
      run.SetArrayDataSet({&pessoas, &dependentes});
    }
    QFile::remove(arquivo());
    EXPECT_TRUE(executar("0001", &run)) << erros(run);
    EXPECT_EQ(conteudo(), caso.esperado);
  }
}

TEST_F(RemessaLayoutTest, ChildDrivenGroupsCloseAtEveryLevel) {
  // Person (grandparent), dependant (parent) and a detail line per dependant;
  // a closing record over the person sits beside the dependants and must close
  // every person's group, not only the last.
  banco.c().Execute(QStringLiteral("insert into pessoas_dependentes (idPessoa, nome) values (1, 'Fia')"));
  banco.layout("0001", "E", "F", "pessoas");
  const int pessoa = banco.registro("0001", 1, "M", "pessoas");
  banco.campos(pessoa, {{.tipo = "V", .valorFixo = "P", .tamanho = 1},
                        {.tabela = "pessoas", .campo = "nome", .tamanho = 5}});
  banco.ordem(pessoa, 1, "id");
  const int dependente = banco.registro("0001", 2, "M", "pessoas_dependentes", {}, pessoa);
  banco.campos(dependente, {{.tipo = "V", .valorFixo = "D", .tamanho = 1},
                            {.tabela = "pessoas_dependentes", .campo = "nome", .tamanho = 4}});
  banco.ordem(dependente, 1, "id");
  banco.quebra(dependente, "idPessoa", "id");
  const int detalhe = banco.registro("0001", 3, "M", "pessoas_dependentes", {}, dependente);
  banco.campos(detalhe, {{.tipo = "V", .valorFixo = "d", .tamanho = 1},
                         {.tabela = "pessoas_dependentes", .campo = "id", .tamanho = 1}});
  banco.ordem(detalhe, 1, "id");
  banco.quebra(detalhe, "id", "id");
  const int rodape = banco.registro("0001", 4, "G", "pessoas", {}, pessoa);
  banco.quebra(rodape, "id", "id");
  banco.campos(rodape, {{.tipo = "V", .valorFixo = "T", .tamanho = 1},
                        {.tabela = "pessoas", .campo = "nome", .tamanho = 5}});
  TProcessarLayouts run(QStringLiteral("0001"), arquivo());
  EXPECT_TRUE(executar("0001", &run)) << erros(run);
  EXPECT_EQ(conteudo(),
            "PAna  \r\nDFia \r\nd3\r\nTAna  \r\n"
            "PBruno\r\nDDuda\r\nd1\r\nDEdu \r\nd2\r\nTBruno\r\n");
}

TEST_F(RemessaLayoutTest, ParentDrivenOutputWritesEveryParentFollowedByItsChildren) {
  const int pai = paisEFilhos("1");
  {
    TProcessarLayouts r(QStringLiteral("0001"), arquivo());
    EXPECT_TRUE(executar("0001", &r)) << erros(r);
  }
  EXPECT_EQ(conteudo(), "Ana   \r\nBruno \r\nDDuda Bruno\r\nDEdu  Bruno\r\nCaio  \r\n");

  // A general child follows its parent's row; its own turn writes nothing more.
  const int rodape = banco.registro("0001", 3, "G", "pessoas", {}, pai);
  banco.quebra(rodape, "id", "id");
  banco.campos(rodape, {{.tipo = "V", .valorFixo = "T", .tamanho = 1},
                        {.tabela = "pessoas", .campo = "nome", .tamanho = 5}});
  banco.interacao.respostas = {core::TResposta::Sim};
  EXPECT_TRUE(executar("0001"));
  EXPECT_EQ(conteudo(),
            "Ana   \r\nTAna  \r\nBruno \r\nDDuda Bruno\r\nDEdu  Bruno\r\nTBruno\r\nCaio  \r\nTCaio \r\n");
}

TEST_F(RemessaLayoutTest, DelimitedFormulaAndLocatedGeneralRecords) {
  banco.layout("0001", "E", "D", "pessoas", ";");
  const int achado = banco.registro("0001", 1, "G", "pessoas", "resultado := dados.nome = \"Bruno\"", 0, "1");
  banco.campos(achado, {{.tabela = "pessoas", .campo = "nome"},
                        {.tipo = "F", .formula = "resultado := registroAtual + dados.nome"},
                        {.tipo = "V", .valorFixo = "a;b"}});
  const int nenhum = banco.registro("0001", 2, "G", "pessoas", "resultado := dados.nome = \"Zé\"", 0, "1");
  banco.campos(nenhum, {{.tipo = "V", .valorFixo = "x", .tamanho = 1}});
  {
    TProcessarLayouts r(QStringLiteral("0001"), arquivo());
    EXPECT_TRUE(executar("0001", &r)) << erros(r);
  }
  EXPECT_EQ(conteudo(), "Bruno;Bruno Bruno;a b\r\n");  // the delimiter inside a value becomes a blank
}

TEST_F(RemessaLayoutTest, AnExistingFileAnsweredNoStaysAndAFailureKeepsTheOldFile) {
  paisEFilhos("0");
  {
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antigo");
  }
  EXPECT_FALSE(executar("0001"));
  EXPECT_EQ(conteudo(), "antigo");
  EXPECT_EQ(banco.interacao.perguntas.value(0),
            "Arquivo " + arquivo() + " já existe!\rDeseja sobrescrevê-lo ?");

  // Yes, but a record names a column its table lacks: the run fails and the old file stays.
  banco.layout("0002", "E", "F", "pessoas");
  const int r = banco.registro("0002", 1, "M", "pessoas");
  banco.campos(r, {{.tabela = "pessoas", .campo = "nome", .tamanho = 3}});
  banco.ordem(r, 1, "naoexiste");
  banco.interacao.respostas = {core::TResposta::Sim};
  TProcessarLayouts run(QStringLiteral("0002"), arquivo());
  EXPECT_FALSE(executar("0002", &run));
  EXPECT_EQ(conteudo(), "antigo");
  EXPECT_EQ(run.logErro.getErros().size(), 1);
}

TEST_F(RemessaLayoutTest, UnknownLayoutsAndCallerDataSets) {
  EXPECT_FALSE(executar("9999"));
  EXPECT_EQ(banco.interacao.mensagens().value(0), "Layout não encontrado!");

  // Bound data sets feed their tables; a record of another table is refused.
  paisEFilhos("1");
  db::Query pessoas(banco.c());
  pessoas.SetSQL(QStringLiteral("select * from pessoas where id = 2"));
  pessoas.Open();
  TProcessarLayouts run(QStringLiteral("0001"), arquivo());
  run.SetArrayTabelas({"PESSOAS"});
  run.SetArrayDataSet({&pessoas});
  EXPECT_TRUE(executar("0001", &run));
  EXPECT_EQ(conteudo(), "Bruno \r\n");
  ASSERT_FALSE(run.logErro.getErros().isEmpty());
  EXPECT_EQ(run.logErro.getErros()[0].texto, "Registro do Layout não é compatível com o processo executado!");
}

TEST_F(RemessaLayoutTest, RowsRefusedByEveryConditionAreReported) {
  banco.layout("0001", "E", "F", "pessoas");
  const int r = banco.registro("0001", 1, "M", "pessoas", "resultado := dados.nome = \"Bruno\"");
  banco.campos(r, {{.tabela = "pessoas", .campo = "nome", .tamanho = 5}});
  banco.ordem(r, 1, "id");
  TProcessarLayouts comChaves(QStringLiteral("0001"), arquivo());
  comChaves.putCamposChaves({"id"});
  EXPECT_TRUE(executar("0001", &comChaves)) << erros(comChaves);
  EXPECT_EQ(conteudo(), "Bruno\r\n");
  ASSERT_EQ(comChaves.getValorCamposIgnorados().size(), 2u);
  EXPECT_EQ(comChaves.getValorCamposIgnorados()[1][0].toInt64(), 3);

  // Without key columns, rows that no condition accepts come back without values.
  banco.layout("0002", "E", "F", "pessoas");
  const int nenhum = banco.registro("0002", 1, "M", "pessoas", "resultado := dados.nome = \"Zé\"");
  banco.campos(nenhum, {{.tabela = "pessoas", .campo = "nome", .tamanho = 5}});
  banco.interacao.respostas = {core::TResposta::Sim};
  TProcessarLayouts semChaves(QStringLiteral("0002"), arquivo());
  EXPECT_TRUE(executar("0002", &semChaves));
  ASSERT_EQ(semChaves.getValorCamposIgnorados().size(), 3u);
  EXPECT_TRUE(semChaves.getValorCamposIgnorados()[0].empty());
}

TEST_F(RemessaLayoutTest, PromptsAskEveryLineAndAZeroMonthReachesNoFormula) {
  banco.c().Execute(QStringLiteral("update pessoas set cpf = '1' where id in (1, 2)"));
  int perguntas = 0;
  core::ganchos().instalar(TPerguntaLayout{[&](const QString& titulo, const QString& texto) {
    ++perguntas;
    EXPECT_EQ(titulo, "Informado pelo usuário");
    return texto;
  }});
  banco.layout("0001", "E", "Z", "pessoas", ";");  // neither "F" nor "D": written fixed width
  const int r = banco.registro("0001", 1, "M", "pessoas");
  banco.ordem(r, 1, "id");
  banco.campos(r, {{.tipo = "P", .tamanho = 1, .parametro = "x"},
                   {.tipo = "F",
                    .formula = "resultado := numeroParaTexto(competenciames)",
                    .tamanho = 2,
                    .alinhamento = "D",
                    .preenchimento = "0"},
                   {.tabela = "pessoas", .campo = "cpf", .tamanho = 1, .obrigatorio = "1"}});
  TProcessarLayouts zero(QStringLiteral("0001"), arquivo());
  zero.setCompetencia(0, 2024);
  EXPECT_TRUE(executar("0001", &zero)) << erros(zero);
  EXPECT_EQ(conteudo(), "x031\r\nx031\r\n");  // the context's own competence, 03/2024
  EXPECT_EQ(perguntas, 3);                    // Caio's rejected line asked too

  banco.interacao.respostas = {core::TResposta::Sim};
  TProcessarLayouts maio(QStringLiteral("0001"), arquivo());
  maio.setCompetencia(5, 2024);
  EXPECT_TRUE(executar("0001", &maio));
  EXPECT_EQ(conteudo(), "x051\r\nx051\r\n");
}

TEST_F(RemessaLayoutTest, ABrokenParentChainEndsTheWalk) {
  banco.layout("0001", "E", "F", "pessoas");
  // Two records each other's parent, and one whose parent does not exist:
  // all three are written as records of their own.
  const int a = banco.registro("0001", 1, "G", "pessoas");
  const int b = banco.registro("0001", 2, "G", "pessoas", {}, a);
  banco.c().Execute(
      QStringLiteral("update layouts_registros set quebra_idregistro = %1 where id = %2").arg(b).arg(a));
  const int orfao = banco.registro("0001", 3, "G", "pessoas", {}, 9999);
  for (const int r : {a, b, orfao})
    banco.campos(r, {{.tipo = "V", .valorFixo = QString::number(r), .tamanho = 4}});
  EXPECT_TRUE(executar("0001"));
  EXPECT_EQ(conteudo(), QStringLiteral("%1\r\n%2\r\n%3\r\n")
                            .arg(QString::number(a).leftJustified(4), QString::number(b).leftJustified(4),
                                 QString::number(orfao).leftJustified(4)));
}

TEST_F(RemessaLayoutTest, ATwentySeventhTableReachedByForeignKeyIsAClearError) {
  // A record table with a foreign key to each of 27 small tables, its
  // fields naming a column of every one of them.
  auto estrutura = std::make_unique<core::TEstruturaTorvik>();
  estrutura->montarCamposExtras();
  core::TDatabase& db = estrutura->Estrutura();
  auto tabela = [&](const QString& nome, const QStringList& campos) {
    auto t = std::make_unique<core::TTabela>(nome, QStringLiteral("teste"));
    for (const QString& c : campos)
      t->addCampo(std::make_unique<core::TCampo>(c, c, core::tcVarchar, 10, core::tcNull));
    t->enableLog(false);
    return db.addTabela(std::move(t));
  };
  QStringList chaves;
  for (int i = 1; i <= 27; ++i) chaves << QStringLiteral("id%1").arg(i);
  core::TTabela* registroTabela = tabela(QStringLiteral("muitas_chaves"), chaves);
  banco.layout("0001", "E", "F", "muitas_chaves");
  const int r = banco.registro("0001", 1, "M", "muitas_chaves");
  std::vector<CampoTeste> campos;
  for (int i = 1; i <= 27; ++i) {
    const QString nome = QStringLiteral("ref%1").arg(i);
    registroTabela->addForeignKey({chaves[i - 1]}, tabela(nome, {"id", "nome"}), {"id"}, core::tfRestrict,
                                  core::tfRestrict, false);
    campos.push_back({.tabela = nome, .campo = "nome", .tamanho = 1});
  }
  banco.campos(r, campos);
  const auto anterior = core::publicarDicionario(core::congelarEstrutura(std::move(estrutura)));

  TProcessarLayouts run(QStringLiteral("0001"), arquivo());
  EXPECT_FALSE(executar("0001", &run));
  core::publicarDicionario(anterior);
  EXPECT_EQ(erros(run), "O layout alcança mais de 26 tabelas por chave estrangeira.");
  EXPECT_FALSE(QFile::exists(arquivo()));
}

TEST_F(RemessaLayoutTest, SpreadsheetOutputTypesItsCells) {
  banco.layout("0001", "E", "F", "pessoas");
  const int r = banco.registro("0001", 1, "M", "pessoas");
  banco.ordem(r, 1, "id");
  banco.campos(r, {{.tabela = "pessoas", .campo = "nome", .tamanho = 6},
                   {.formato = "N",
                    .tabela = "pessoas",
                    .campo = "remuneracao",
                    .tamanho = 10,
                    .digitoDecimal = "2",
                    .separadorFracao = ","}});
  TProcessarLayouts run(QStringLiteral("0001"), arquivo());
  run.formatoExcel = true;
  EXPECT_TRUE(executar("0001", &run)) << erros(run);
  const QString xls = dir.filePath(QStringLiteral("saida.xls"));
  QFile f(xls);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("Bruno"));
  EXPECT_FALSE(bytes.contains("3000,00"));  // a number cell, not a label
  EXPECT_FALSE(QFile::exists(arquivo()));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"saida.xls"});
}

TEST_F(RemessaLayoutTest, TheReaderGivesBlankColumnsTheirReadings) {
  banco.layout("0001", "E", "Z");
  banco.campos(banco.registro("0001", 1, "M", "pessoas"), {{}});
  const std::optional<TLayout> exportacao =
      lerLayout(banco.c(), QStringLiteral("0001"), TUsoLayout::Exportacao);
  const std::optional<TLayout> importacao =
      lerLayout(banco.c(), QStringLiteral("0001"), TUsoLayout::Importacao);
  ASSERT_TRUE(exportacao && importacao);
  EXPECT_FALSE(exportacao->delimitadoNaExportacao());
  EXPECT_TRUE(exportacao->delimitadoNaImportacao());
  EXPECT_EQ(exportacao->idFiltro, 0);
  const TLayoutCampo& campo = exportacao->registros.at(0).campos.at(0);
  EXPECT_EQ(campo.digitoDecimal, 0);
  EXPECT_EQ(importacao->registros.at(0).campos.at(0).digitoDecimal, 2);
  EXPECT_EQ(campo.alinhamento, "E");
  EXPECT_EQ(campo.preenchimento, u' ');
  EXPECT_EQ(campo.tamanho, 0);
  EXPECT_EQ(campo.inicio, 0);
  EXPECT_FALSE(lerLayout(banco.c(), QStringLiteral("9999"), TUsoLayout::Exportacao));
}

}  // namespace
}  // namespace kelpo::formula
