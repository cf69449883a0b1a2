// The status icons and texts, the active-version flag read on the shared
// background connection, and the reload thread that stops when asked.
#include "platform/db/MemDataSet.h"
#include "ui/esocial/uStatusESocial.h"

#include "StatusESocialTeste.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace kelpo;
using namespace kelpo::ui::esocial;
using kelpo::test::StatusESocial;

TEST_F(StatusESocial, WithoutAnActiveVersionEveryRecordIsInactive) {
  TStatuseSocial* s = TStatuseSocial::GetInstance();
  EXPECT_FALSE(s->ambienteAtivo());
  EXPECT_EQ(s->GetIconIndex(15), 10);
  EXPECT_EQ(s->GetIconGrid(15, true), icoAmbienteInativo);
  EXPECT_EQ(s->GetHintByIconStatus(15),
            u"Ambiente Sped inativo\rNão é um status e indica que o ambiente não possui versão Sped ativa.\r"
            u"Nada acontecerá com os dados."_qs);

  // Activated in the database: seen at the next reload, without a restart.
  c.Execute(QStringLiteral("insert into esocial_versao values (1, 'S.01.03.00', '1')"));
  s->ReloadStatus();
  ASSERT_TRUE(s->ambienteAtivo());
  const struct {
    int status;
    bool dif;
    int icone;
  } casos[] = {{15, false, icoProcessado},
               {15, true, icoProcessadoDiferenca},
               {16, true, icoProcessadoAdvertenciasDiferenca},
               {3, true, icoExcluido},
               {-1, false, icoIgnorado},
               {7, false, -1}};
  for (const auto& k : casos) EXPECT_EQ(s->GetIconGrid(k.status, k.dif), k.icone) << k.status;
  EXPECT_EQ(s->GetIconIndex(7), -1);
  EXPECT_EQ(s->GetHintByIconStatus(7), "");
  EXPECT_EQ(s->GetDescricaoByIconIndex(s->GetIconIndex(12)), "Processado com erros");
  EXPECT_EQ(
      s->GetHintByIconStatus(0),
      u"Não validado pelo Kelpo\rIndica que a informação ainda não foi devidamente validada pelo Kelpo.\r"
      u"Não entrará na fila para envio."_qs);

  // A failing read keeps the flag it had.
  c.Execute(QStringLiteral("drop table esocial_versao"));
  s->ReloadStatus();
  EXPECT_TRUE(s->ambienteAtivo());
}

TEST_F(StatusESocial, BatchAnswers) {
  const TStatuseSocial* s = TStatuseSocial::GetInstance();
  EXPECT_EQ(s->GetStatusRegistroProtocolado(0), u"Sem informações ainda"_qs);
  EXPECT_EQ(s->GetStatusRegistroProtocolado(406), u"406 - Lote rejeitado - Totalização em andamento."_qs);
  EXPECT_EQ(s->GetStatusRegistroProtocolado(999), "");
  EXPECT_EQ(s->GetStatusRegistroEnviado(407), "407 - Lote incorreto - Lote nulo ou vazio.");
  EXPECT_EQ(s->GetStatusRegistroEnviado(-3), u"Sem informações ainda"_qs);
}

TEST_F(StatusESocial, TheReloadThreadStopsAtOnce) {
  TStatuseSocial::GetInstance();
  QElapsedTimer relogio;
  relogio.start();
  TStatuseSocial::ReleaseInstance();  // its thread sleeps five minutes between reloads
  EXPECT_LT(relogio.elapsed(), 5000);

  db::MemDataSet ds;
  ds.AddField(QStringLiteral("esocial_status"), rtl::Variant::Type::Integer);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("esocial_status")).SetValue(0);
  ds.Post();
  TStatuseSocial::setStatus(ds, 5);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("esocial_status")).AsInteger(), 5);
}
