// The payroll lists of putFP read from the database.
#include "core/base/Contexto.h"
#include "core/base/uFuncoesExtras.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uCompetencia.h"
#include "core/util/WrapperClasses.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "ui/lists/ListaCodigos.h"
#include "ui/lists/putFP.h"

#include <memory>

namespace kelpo::ui {

void putCompetencias(TComboItens& cmbCompetencia, bool todas, bool atualDefault) {
  core::TQueryBuilder b(QStringLiteral("competencias"), QStringLiteral("c"), false);
  b.setFields(QStringLiteral("c.id, c.mes, c.ano"));
  b.setOrderBy(QStringLiteral("c.ano desc, c.mes desc"));
  auto q = b.CreateQuery();
  core::freeListItems(cmbCompetencia.items);
  cmbCompetencia.itemIndex = -1;
  if (todas) adicionarTodasSemObjeto(cmbCompetencia.items);
  const core::TCompetencia* atual = core::contextoAtual().competenciaFolha;
  for (; !q->Eof(); q->Next()) {
    const int id = q->Fields(0).AsInteger(), mes = q->Fields(1).AsInteger(), ano = q->Fields(2).AsInteger();
    if (mes < 1 || mes > 12) continue;
    const int i = cmbCompetencia.items.AddObject(
        QStringLiteral("%1/%2").arg(rtl::FormatSettings().LongMonthNames[mes - 1]).arg(ano),
        std::make_shared<core::TIntegerWrapper>(id));
    if (atualDefault && atual && atual->getId() == id) cmbCompetencia.itemIndex = i;
  }
}

void putAnos(TComboItens& combobox) {
  core::TQueryBuilder b(QStringLiteral("competencias"), QStringLiteral("c"), false);
  b.setFields(QStringLiteral("c.ano"));
  b.setGroupBy(QStringLiteral("c.ano"));
  b.setOrderBy(QStringLiteral("c.ano desc"));
  auto q = b.CreateQuery();
  combobox.items.Clear();
  for (; !q->Eof(); q->Next()) combobox.items.Add(q->Fields(0).AsString());
  const core::TCompetencia* atual = core::contextoAtual().competenciaFolha;
  if (atual)
    combobox.itemIndex = combobox.items.IndexOf(QString::number(atual->getAno()));
  else
    combobox.itemIndex = combobox.items.Count() > 0 ? 0 : -1;
}

void putSindicatos(rtl::TStringList& items, bool EmptySindicato) {
  core::TQueryBuilder b(QStringLiteral("sindicatos"), QStringLiteral("s"), false);
  b.setFields(QStringLiteral("s.id, s.nome"));
  auto q = b.CreateQuery();
  if (EmptySindicato) adicionarNenhum(items);
  for (; !q->Eof(); q->Next())
    adicionarItem(items, q->Fields(1).AsString(), q->Fields(0).AsString(), q->Fields(1).AsString());
}

void putDependentes(int idPessoa, rtl::TStringList& items, bool addColaborador) {
  core::freeListItems(items);
  const db::Params pessoa = db::Params().set(QStringLiteral("idPessoa"), idPessoa);
  if (addColaborador) {
    core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), false);
    b.setFields(QStringLiteral("p.nome"));
    b.addWhere(QStringLiteral("p.id = :idPessoa"), pessoa);
    auto q = b.CreateQuery();
    if (!q->IsEmpty())
      adicionarItem(items, q->Fields(0).AsString(), QString::number(idPessoa), q->Fields(0).AsString());
  }
  core::TQueryBuilder b(QStringLiteral("pessoas_dependentes"), QStringLiteral("d"), false);
  b.setFields(QStringLiteral("d.id, d.nome"));
  b.addWhere(QStringLiteral("d.idPessoa = :idPessoa"), pessoa);
  b.setOrderBy(QStringLiteral("d.nome"));
  auto q = b.CreateQuery();
  for (; !q->Eof(); q->Next())
    adicionarItem(items, q->Fields(1).AsString(), QString::number(q->Fields(0).AsInteger()),
                  q->Fields(1).AsString());
}

void PutHorarioTrabalho(rtl::TStringList& items) {
  core::TQueryBuilder b(QStringLiteral("horariotrabalho"), QStringLiteral("h"), false);
  b.setFields(QStringLiteral("h.id, h.horario, h.entrada, h.saida, h.intervalo"));
  b.addWhere(QStringLiteral("h.horarioFolga = '0'"));
  auto q = b.CreateQuery();
  adicionarNenhum(items);
  for (; !q->Eof(); q->Next()) {
    const QString texto =
        QStringLiteral("ID: %1 - %2:  Horário %3 às %4   Intervalo: %5")
            .arg(q->Fields(0).AsString(), q->Fields(1).AsString(),
                 rtl::FormatDateTime(u"hh:nn", q->Fields(2).AsDateTime()),
                 rtl::FormatDateTime(u"hh:nn", q->Fields(3).AsDateTime()), q->Fields(4).AsString());
    adicionarItem(items, texto, q->Fields(0).AsString(), texto);
  }
}

}  // namespace kelpo::ui
