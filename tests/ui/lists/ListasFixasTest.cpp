// Fixed pick lists: entries, order, codes and texts of the lists whose rules
// go beyond a plain walk of their table, and reading the choice back.
#include "core/base/Constantes.h"
#include "core/util/Item.h"
#include "core/util/WrapperClasses.h"
#include "ui/lists/ListaCodigos.h"
#include "ui/lists/putBen.h"
#include "ui/lists/putFP.h"
#include "ui/lists/putGeral.h"
#include "ui/lists/putPTE.h"
#include "ui/lists/putSMT.h"
#include "ui/lists/put_eSocial.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

QStringList codigos(const rtl::TStringList& l) {
  QStringList r;
  for (int i = 0; i < l.Count(); ++i) r << core::getCodigo(i, &l);
  return r;
}
QStringList textos(const rtl::TStringList& l) {
  QStringList r;
  for (int i = 0; i < l.Count(); ++i) r << l[i];
  return r;
}

struct Caso {
  const char* nome;
  std::function<void(rtl::TStringList&)> put;
  QStringList codigos;  // every entry's code, in order
  QStringList textos;   // the first texts, in order (empty: not checked)
};

class ListasFixas : public ::testing::TestWithParam<Caso> {};

TEST_P(ListasFixas, GivesItsEntriesInOrder) {
  const Caso& c = GetParam();
  rtl::TStringList l;
  c.put(l);
  EXPECT_EQ(codigos(l), c.codigos);
  const QStringList t = textos(l);
  ASSERT_GE(t.size(), c.textos.size());
  EXPECT_EQ(t.mid(0, c.textos.size()), c.textos);
}

const Caso kCasos[] = {
    {"CalculosMensal",
     [](auto& l) { putCalculosEspecificos(l, "M", false); },
     {"fol", "cfo", "a13", "f13", "c13"},
     {"Folha mensal"}},
    {"CalculosAdiantamento",
     [](auto& l) { putCalculosEspecificos(l, "A", false); },
     {"adt", "fol", "cfo", "a13", "f13", "c13"},
     {}},
    {"CalculosOutroTipo",
     [](auto& l) { putCalculosEspecificos(l, "X", false); },
     {"cfo", "a13", "f13", "c13"},
     {}},
    {"CalculosLimpaAntes",
     [](auto& l) {
       l.Add("antigo");
       putCalculos(l);
     },
     {"adt", "fol", "qui", "sem", "cfo", "a13", "f13", "c13"},
     {}},
    {"SefipTomadorGPS",
     [](auto& l) { putSefipCodigoRecolhimento(l, true, true); },
     {"", "130", "135", "150", "155", "211"},
     {"", "130 - Recolh. ao FGTS e info. à Prev. Social relativo ao trabalhador avulso portuário"}},
    {"SefipGPS",
     [](auto& l) { putSefipCodigoRecolhimento(l, false, true); },
     {"115", "130", "135", "145", "150", "155", "211"},
     {}},
    {"DiretorESocial",
     [](auto& l) { put_eSocial_Categoria_Diretor(l); },
     {"401", "410", "721", "722", "723", "731", "738", "741", "751", "761", "771"},
     {"401 - 401"}},
    {"InscricaoESocialFiltrada",
     [](auto& l) { put_eSocial_TipoInscricao(l, "13", false); },
     {"1", "3"},
     {"CNPJ", "CAEPF"}},
    {"InscricaoESocialOpcional",
     [](auto& l) {
       put_eSocial_tipo_inscricao(l, {"1", "3", "4"}, true);
     },
     {"", "1", "3", "4"},
     {"", "1 - CNPJ"}},
    {"ConselhosCat",
     [](auto& l) { PutTiposConselhoMedicos(l, true); },
     {"1", "2", "3"},
     {"1 - Conselho Regional de Medicina (CRM)"}},
    {"ConselhosComPsicologia",
     [](auto& l) { PutTiposConselhoMedicos(l, false); },
     {"1", "2", "3", "5"},
     {"1 - Conselho Regional de Medicina (CRM)", "2 - Conselho Regional de Odontologia (CRO)",
      "3 - Registro do Ministério da Saúde (RMS)", "5 -  Conselho Regional de Psicologia (CRP)"}},
    {"MembroDuasVezes",
     [](auto& l) {
       putTipoMembro(l);
       putTipoMembro(l);
     },
     {"P", "V", "S", "T", "C", "A", "E", "R", "I", "M", "D", "O"},
     {"Presidente", "Vice-presidente"}},
    {"IrregularidadesDuasVezes",
     [](auto& l) {
       putIrregularidades(l);
       putIrregularidades(l);
     },
     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "22", "24", "26", "28", "30", "11"},
     {"Todas"}},
    {"MesesComZero",
     [](auto& l) { putMesesZero(l, true); },
     {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"},
     {"Janeiro"}},
    {"StatusFeminino", [](auto& l) { putStatus(l, ""); }, {"A", "I"}, {"Ativa", "Inativa"}},
    {"InscricaoSemCPF", [](auto& l) { PutTipoInscricao(l, false); }, {"1", "2"}, {"CNPJ", "CEI"}},
    {"InscricaoCheck", [](auto& l) { putInscricaoESocialCheck(l); }, {"", "1", "2"}, {"", "CNPJ", "CPF"}},
    {"AposentadoriaTracoVazio",
     [](auto& l) { putTipoAposentadoria(l); },
     {"", "1", "2", "3", "4"},
     {" - ", "1 - Aposentadoria decorrente de invalidez"}},
    {"PensionistaPrimeiraLinha",
     [](auto& l) { putTipoPensionista(l); },
     {"", "1", "2"},
     {"", "1 - Temporária"}},
    {"SituacoesCandidato",
     [](auto& l) { putSituacoesSmt(l, true); },
     {"0", "1", "4"},
     {"Admissional", "Periódico", "Monitoração pontual"}},
    {"RiscosComTodos",
     [](auto& l) { putTiposRiscos(l, true); },
     {"", "A", "Q", "F", "B", "E", "M", "P", "R", "O"},
     {"Todos", "Ausência de fator de risco"}},
    {"PesquisaFerias",
     [](auto& l) { putPesquisaSalarioVariavelFerias(l, false); },
     {"2", "1", "3", "4", "5"},
     {"Nos meses do período aquisitivo"}},
    {"AdmissaoServidor",
     [](auto& l) { putTiposAdmissao(l, "S"); },
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"},
     {}},
    {"OrigemSemInformativos",
     [](auto& l) { putOrigemIntegracaoFinanceira(l, false); },
     {"   ", "fol", "fer", "res", "rec", "rnc", "tce", "rpa", "cse", "csp", "grf"},
     {"Todas"}},
    {"Protocolos",
     [](auto& l) { putTiposProtocolos(l); },
     {"http", "https"},
     {"HTTP://  (protocolo padrão da internet)"}},
    {"Acoes",
     [](auto& l) { putAcoes(l); },
     {"", "A", "AF", "CBH", "DBH", "D", "NHE", "PHE"},
     {"Nenhum", "Abono"}},
    {"TipoPessoaPublica",
     [](auto& l) { putTipoPessoa(l, true); },
     {"*", "F", "S", "E", "T", "P"},
     {"Todos", "Funcionários", "Servidores", "Estagiários", "Aposentados"}},
    {"TipoPessoaPrivada", [](auto& l) { putTipoPessoa(l, false); }, {"T", "F", "E", "D", "A"}, {"Todos"}},
};

INSTANTIATE_TEST_SUITE_P(Listas, ListasFixas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ListasFixas, LongListsKeepTheOfficialOrderAndTellingRows) {
  struct Longa {
    std::function<void(rtl::TStringList&)> put;
    int total;
    int posicao;
    const char* texto;
  };
  const Longa longas[] = {
      {putSefipCodigoPagamento, 70, 0, "1007 - Contribuinte Individual - Recolhimento Mensal"},
      {putSefipCodigoPagamento, 70, 69, "9008 - Devolucao de Beneficio NB"},
      {putReceitasPrevidenciarias, 41, 40,
       "166451 - Contribuição Adicional ao SENAI - Reclamatória Trabalhista"},
      {putAtoPessoal, 54, 53, "99 - Outros"},
      {putAtoPessoal2017, 75, 74, "143 - Mudança de lotação"},
      {putCodigoIncidenciaeSocialIRRF, 72, 71, "9083 - Compensação judicial de anos anteriores"},
      {put_eSocial_motivosAfastamento, 35, 0, "01 - 01"},
      {put_eSocial_motivo_desligamento_empregados, 43, 42, "49 - 49"},
      {putPaises, 204, 27, "Brasil"},
      {put_eSocial_Categorias, 46, 45, "904 - 904"},
      {put_eSocial_Categoria_Funcionario, 27, 26, "410 - 410"},
      {put_eSocial_Categoria_TSV, 29, 0, "201 - 201"},
      {put_eSocial_Categorias_OutrosVinculos, 42, 41, "902 - 902"},
      {put_eSocial_CategOrigTrabalhadorCedido, 44, 0, "101 - 101"},
  };
  for (const Longa& c : longas) {
    rtl::TStringList l;
    c.put(l);
    ASSERT_EQ(l.Count(), c.total) << c.texto;
    EXPECT_EQ(l[c.posicao], QString::fromUtf8(c.texto));
  }
  rtl::TStringList paises;
  putPaises(paises);
  EXPECT_EQ(core::getCodigo(203, &paises), "203");
  EXPECT_EQ(core::getDescricao(203, &paises), "Zimbabwe");
}

TEST(ListasFixas, BenefitTypesSplitPensionsFromRetirements) {
  rtl::TStringList nenhum, todos, pensoes;
  put_eSocial_TipoBeneficio(nenhum, false, false);
  put_eSocial_TipoBeneficio(todos, true, true);
  put_eSocial_TipoBeneficio(pensoes, false, true);
  EXPECT_EQ(nenhum.Count(), 0);
  EXPECT_EQ(todos.Count(), 65);
  EXPECT_EQ(pensoes.Count(), 15);
  EXPECT_EQ(core::getCodigo(0, &pensoes), "0601");
}

TEST(ListasFixas, BondKindsAreMergedSortedByText) {
  rtl::TStringList l;
  putVinculos(l);
  ASSERT_EQ(l.Count(), 20);
  EXPECT_EQ(l[0], "");  // the directors' empty row
  EXPECT_EQ(core::getCodigo(0, &l), "");
  EXPECT_EQ(l[1], "10-Trabalhador urbano vinculado a pessoa jurídica");
  for (int i = 2; i < l.Count(); ++i) EXPECT_LE(l[i - 1].compare(l[i], Qt::CaseInsensitive), 0) << i;
  EXPECT_NE(core::getIndice("80", &l), -1);
}

TEST(ListasFixas, WorkerCategoriesNameCarriesTheCode) {
  rtl::TStringList l;
  putCategoriasDiretor(l);
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(core::getCodigo(0, &l), "05");
  EXPECT_EQ(core::getDescricao(0, &l), l[0]);
  EXPECT_TRUE(l[0].startsWith("05 - "));
}

TEST(ListasFixas, CalculationPrioritiesCarryANumber) {
  rtl::TStringList l;
  putPrioridadesCalculo(l);
  ASSERT_EQ(l.Count(), 8);
  EXPECT_EQ(l[5], "fol");
  EXPECT_EQ(core::getIndiceIntegerWrapper(6, &l), 5);
}

TEST(ListasFixas, PublicAllTypesCodeIsNotTheRetiredOne) {
  EXPECT_TRUE(todosTiposPessoa(CODIGO_TODOS_TIPOS_PESSOA_PUBLICA, true));
  EXPECT_FALSE(todosTiposPessoa("T", true));
  EXPECT_TRUE(todosTiposPessoa("T", false));
  rtl::TStringList l;
  putTipoPessoa(l, true);
  EXPECT_EQ(core::getDescricao("T", &l), "Aposentados");
}

TEST(ListasFixas, DepartmentLevelsFollowTheMask) {
  const QString antes = core::MASK_DEPARTAMENTO;
  core::MASK_DEPARTAMENTO = "99.99.999";
  rtl::TStringList l;
  putQuebraDepartamento(l);
  core::MASK_DEPARTAMENTO = "999";
  rtl::TStringList umNivel;
  putQuebraDepartamento(umNivel);
  core::MASK_DEPARTAMENTO = antes;
  EXPECT_EQ(codigos(l), QStringList({"0", "1", "2", "3"}));
  EXPECT_EQ(textos(l), QStringList({"Sem quebra", "1º Nível", "2º Nível", "3º Nível"}));
  EXPECT_EQ(codigos(umNivel), QStringList({"0", "1"}));
}

TEST(LeituraDaEscolha, TrimsCodesAndSkipsEntriesWithoutItem) {
  rtl::TStringList sangue;
  putTipoSanguineo(sangue);
  EXPECT_EQ(core::getCodigo(1, &sangue), "A ");
  EXPECT_EQ(core::getIndice("A", &sangue), 1);
  EXPECT_EQ(core::getIndice("A ", &sangue), 1);
  EXPECT_EQ(core::getIndice("Z", &sangue), -1);
  EXPECT_EQ(core::getDescricao("Z", &sangue), "");

  rtl::TStringList parentesco;
  putGrauParentescoPensionista(parentesco);
  EXPECT_EQ(core::getCodigo(0, &parentesco), "  ");
  EXPECT_EQ(core::getIndice("", &parentesco), 0);

  rtl::TStringList inscricao;
  put_eSocial_tipo_inscricao(inscricao, {"1"}, true);
  EXPECT_EQ(core::getCodigo(0, &inscricao), "");  // the entry without item
  EXPECT_EQ(core::getIndice("", &inscricao), -1);
  EXPECT_EQ(core::getDescricao("1", &inscricao), "CNPJ");
}

}  // namespace
