#include "ui/email/uTagsModeloEmail.h"

#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "platform/db/MemDataSet.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Tipo = rtl::Variant::Type;

TEST(TagsModeloEmail, TagsResolveThroughPrefixesCodesAndEmptyTexts) {
  db::MemDataSet ds;
  ds.AddField(u"pnome"_qs, Tipo::String, 40);
  ds.AddField(u"pportal_senha"_qs, Tipo::String, 40);
  ds.AddField(u"psenha"_qs, Tipo::String, 40);
  ds.AddField(u"pcpf"_qs, Tipo::String, 11);
  ds.AddField(u"fentrada"_qs, Tipo::DateTime);
  ds.AddField(u"fsituacao"_qs, Tipo::String, 1);
  ds.AddField(u"aviso"_qs, Tipo::String, 40);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(u"pnome"_qs).SetAsString(u"Ana"_qs);
  ds.FieldByName(u"pportal_senha"_qs).SetAsString(u"cifrada"_qs);
  ds.FieldByName(u"psenha"_qs).SetAsString(u"cifrada"_qs);
  ds.FieldByName(u"fentrada"_qs).SetAsDateTime(rtl::EncodeTime(7, 45, 0, 0));
  ds.FieldByName(u"fsituacao"_qs).SetAsString(u"A"_qs);
  ds.FieldByName(u"aviso"_qs).SetAsString(u"Olá <pessoas.nome>"_qs);
  ds.Post();

  core::TCompetencia folha;
  folha.setMesAno(3, 2024);
  core::TContexto contexto;
  contexto.competenciaFolha = &folha;
  core::TContextoScope escopo(contexto);

  TTagsModeloEmail tags;
  tags.adicionarAlias(u"Pessoas"_qs, u"P"_qs);
  tags.adicionarAlias(u"frequencia"_qs, u"f"_qs);
  tags.adicionarTratamentoCamposNull(u"pessoas"_qs, u"(sem CPF)"_qs);
  tags.adicionarValoresTag(u"FSITUACAO"_qs, {{u"I"_qs, u"Inativo"_qs}, {u" A "_qs, u"Ativo"_qs}});
  struct Caso {
    const char* modelo;
    const char* texto;
  };
  for (const Caso& c :
       {Caso{"  <pessoas.nome>, <PESSOAS.NOME>  ", "Ana, Ana"}, Caso{"[<pessoas.cpf>]", "[(sem CPF)]"},
        Caso{"[<pessoas.portal_senha>][<pessoas.senha>]", "[(sem CPF)][(sem CPF)]"},
        Caso{"<frequencia.entrada> <frequencia.situacao>", "07:45 Ativo"}, Caso{"<aviso>", "Olá Ana"},
        Caso{"<mesCompetenciaNumero>/<anoCompetencia> <mesCompetenciaExtenso>", "03/2024 Março"},
        Caso{"<outra.coluna> <semPonto> a < b > c", "<outra.coluna> <semPonto> a < b > c"}}) {
    EXPECT_EQ(tags.getTexto(QString::fromUtf8(c.modelo), ds), QString::fromUtf8(c.texto)) << c.modelo;
  }
}
