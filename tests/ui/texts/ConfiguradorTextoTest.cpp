#include "ui/texts/ConfiguradorTexto.h"

#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/DateFormat.h"

#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Tipo = rtl::Variant::Type;

namespace {

struct Ambiente {
  test::UsuarioTeste usuario;
  core::TCompetencia folha;
  core::TContexto contexto;
  std::unique_ptr<core::TContextoScope> escopo;
  Ambiente() {
    folha.setId(9);
    folha.setMesAno(3, 2024);
    contexto.usuario = &usuario;
    contexto.competenciaFolha = &folha;
    escopo = std::make_unique<core::TContextoScope>(contexto);
  }
};

}  // namespace

TEST(ConfiguradorTexto, ConstantsFollowTheCompetenceAndTheUser) {
  Ambiente a;
  const QString hoje = rtl::FormatDateTime(u"dd'/'mm'/'yyyy", rtl::Date());
  struct Caso {
    const char* texto;
    QString esperado;
  };
  for (const Caso& c :
       {Caso{"<DataAtual> e <dataatual>", hoje + u" e "_qs + hoje},
        Caso{"<mesCompetencia>/<anoCompetencia> <mesCompetenciaNum>", u"Março/2024 3"_qs},
        Caso{"<primeiroDiaCompet> <primeiroDiaCompet-12m> <ultimoDiaCompet>",
             u"'2024-03-01' '2023-03-01' '2024-03-31'"_qs},
        Caso{"<ultimoDiaCompet-11m> <ultimoDiaCompet-35m>", u"'2023-04-30' '2021-04-30'"_qs},
        Caso{"<usuario.nome>:<USUARIO.GRUPO>", u"ana:1"_qs}, Caso{"<filtroHierarquia[P]>", u"1=1"_qs}}) {
    EXPECT_EQ(ConverteConstantes(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
  }
  a.folha.setMesAno(0, 0);
  EXPECT_EQ(ConverteConstantes(u"[<mesCompetencia>][<anoCompetencia>][<ultimoDiaCompet>]"_qs), u"[][0][]");
}

TEST(ConfiguradorTexto, HierarchyFilterTakesOnlyIdentifiersAndQuotesItsCodes) {
  Ambiente a;
  a.usuario.hierarquias = {u"01"_qs, u"0'2"_qs};
  EXPECT_EQ(ConverteConstantes(u"x and <filtroHierarquia[P]> and <filtroHierarquia[]>"_qs),
            u"x and ( p.codHierarquia in ('01','0''2') or p.codHierarquia is null ) and "
            "( codHierarquia in ('01','0''2') or codHierarquia is null )");
  for (const char* intocado : {"<filtroHierarquia[p", "<filtroHierarquia[p) or 1=1 --]>"})
    EXPECT_EQ(ConverteConstantes(QString::fromUtf8(intocado)), QString::fromUtf8(intocado));
}

TEST(ConfiguradorTexto, ColumnTagsReachTwoKeysDeepAndKeepFixedWidths) {
  test::DicionarioTeste dic;
  db::MemDataSet q;
  for (const char* c : {"codigo", "nome", "codFilial", "codFamilia", "ctb_codEmpresa"})
    q.AddField(QString::fromUtf8(c), Tipo::String, 20);
  q.CreateDataSet();
  q.Append();
  q.FieldByName(u"nome"_qs).SetAsString(u"Analista"_qs);
  q.FieldByName(u"codFilial"_qs).SetAsString(u"07"_qs);
  q.FieldByName(u"ctb_codEmpresa"_qs).SetAsString(u"E1"_qs);
  q.Post();
  QString texto =
      u"<Cargos.nome>|<cargos.codfilial>|<hierarquias.ctb_codempresa>|<cargos.codfamilia>|<x.y>"_qs;
  const QString r = ConverteTexto(q, texto, {u"cargos"_qs, u"naoExiste"_qs});
  EXPECT_EQ(r, u"Analista|<cargos.codfilial>|E1|                   |<x.y>");
  EXPECT_EQ(texto, r);
}

TEST(ConfiguradorTexto, NamedValuesAndVariablesAreReplacedOnce) {
  db::MemDataSet q;
  q.AddField(u"data"_qs, Tipo::DateTime);
  q.AddField(u"hora"_qs, Tipo::DateTime);
  q.AddField(u"nome"_qs, Tipo::String, 10);
  q.CreateDataSet();
  q.Append();
  q.FieldByName(u"data"_qs).SetAsDateTime(rtl::TDateTime());  // 30/12/1899
  q.FieldByName(u"hora"_qs).SetAsDateTime(rtl::EncodeTime(8, 5, 0, 0));
  q.Post();
  QString texto = u"[<d>][<h>][<nome>]"_qs;
  ConverteTexto(texto, {{u"<d>"_qs, &q.FieldByName(u"data"_qs)},
                        {u"<h>"_qs, &q.FieldByName(u"hora"_qs)},
                        {u"<nome>"_qs, &q.FieldByName(u"nome"_qs)}});
  EXPECT_EQ(texto, u"[   ][08:05][      ]");

  EXPECT_EQ(ConverteVariaveis(u"<v> e <V> e <w>"_qs, {u"<v>"_qs, u"<w>"_qs}, {u"<v><v>"_qs}),
            u"<v><v> e <v><v> e ");
}

TEST(ConfiguradorTexto, EditorTreeOfTablesConstantsAndVariables) {
  test::DicionarioTeste dic;
  TArvoreTexto arvore;
  AdicionaTabelas(arvore, {u"cargos"_qs, u"naoExiste"_qs}, 0, nullptr);
  AdicionaValoresPadroes(arvore);
  AdicionaVariaveis(arvore, {u"<valorExtenso>"_qs});
  ASSERT_EQ(arvore.size(), 4u);
  const TNoTexto& cargos = arvore[0];
  EXPECT_EQ(cargos.texto, u"cargos");
  QStringList colunas;
  for (const TNoTexto& n : cargos.filhos) colunas << n.texto;
  EXPECT_EQ(colunas.join(u','),
            u"<cargos.codigo>,<cargos.nome>,<cargos.codhierarquia>,<cargos.codfilial>,"
            u"<cargos.codfamilia>");
  // the key column carries the table it refers to
  ASSERT_EQ(cargos.filhos[3].filhos.size(), 1u);
  EXPECT_EQ(cargos.filhos[3].filhos[0].texto, u"hierarquias");
  EXPECT_EQ(cargos.filhos[3].filhos[0].filhos[2].texto, u"<hierarquias.ctb_codempresa>");
  EXPECT_TRUE(cargos.filhos[0].filhos.empty());
  EXPECT_EQ(arvore[1].texto, u"Informações do Sistema");
  EXPECT_EQ(arvore[1].filhos.size(), size_t(constantesSistema().size()));
  EXPECT_EQ(arvore[1].filhos[0].texto, u"<dataAtual>");
  EXPECT_EQ(arvore[2].texto, u"Usuário");
  EXPECT_EQ(arvore[2].filhos[1].texto, u"<usuario.grupo>");
  EXPECT_EQ(arvore[3].filhos[0].texto, u"<valorExtenso>");

  // from the third level on, keys no longer open their tables
  TArvoreTexto fundo;
  AdicionaTabelas(fundo, {u"cargos"_qs}, 3, nullptr);
  EXPECT_TRUE(fundo[0].filhos[3].filhos.empty());
  // below a given node
  AdicionaTabelas(fundo, {u"bancos"_qs}, 1, &fundo[0]);
  EXPECT_EQ(fundo[0].filhos.back().texto, u"bancos");
}
