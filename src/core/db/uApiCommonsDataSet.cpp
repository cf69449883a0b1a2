#include "core/db/uApiCommonsDataSet.h"

#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace kelpo::core {
namespace {

void copiarEstrutura(db::DataSet& source, db::MemDataSet& target,
                     const TDataSetCommons::TOnAddField& onAddField) {
  target.DisableControls();
  try {
    if (target.Active()) target.Close();
    target.ClearFieldDefs();
    for (int i = 0; i < source.FieldCount(); ++i) {
      db::FieldDef def = source.Fields(i).Def();
      def.calculated = false;
      def.readOnly = false;
      target.AddField(def);
    }
    if (onAddField) onAddField(target);
    target.CreateDataSet();
  } catch (...) {
    target.EnableControls();
    throw;
  }
  target.EnableControls();
}

// Runs `trabalho`, dropping its failure; inside a transaction under a
// savepoint, so that the caller's transaction stays usable. False when it failed.
template <class F>
bool semFalhas(db::Connection& c, F&& trabalho) {
  try {
    if (!c.InTransaction()) {
      trabalho();
      return true;
    }
    db::Savepoint sp(c);
    trabalho();
    sp.release();
    return true;
  } catch (const std::exception&) {
    return false;  // quiet by contract
  }
}

bool mesmoValor(const rtl::Variant& a, const rtl::Variant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  return a.toString() == b.toString();
}

}  // namespace

void TDataSetCommons::CloneDataSet(db::DataSet* ASource, db::MemDataSet* ATarget,
                                   const TOnAddField& OnAddField, const TOnBeforeInsert& OnBeforeInsert,
                                   const TOnActionDataSet& OnActionDataSet, bool semDados) {
  if (!ASource || !ATarget || !ASource->Active()) return;
  copiarEstrutura(*ASource, *ATarget, OnAddField);
  if (semDados) return;
  const int recNo = ASource->RecNo();
  const bool desabilitou = !ASource->ControlsDisabled();
  if (desabilitou) ASource->DisableControls();
  ATarget->DisableControls();
  try {
    for (ASource->First(); !ASource->Eof(); ASource->Next()) {
      if (OnBeforeInsert && !OnBeforeInsert(*ASource, *ATarget)) continue;
      ATarget->Append();
      const int n = std::min(ASource->FieldCount(), ATarget->FieldCount());
      for (int i = 0; i < n; ++i) ATarget->Fields(i).SetValue(ASource->Fields(i).Value());
      if (OnActionDataSet) OnActionDataSet(*ASource, *ATarget);
      if (ATarget->State() == db::dsInsert) ATarget->Post();
    }
    if (recNo > 0) ASource->SetRecNo(recNo);
    ATarget->First();
  } catch (...) {
    ATarget->EnableControls();
    if (desabilitou) ASource->EnableControls();
    throw;
  }
  ATarget->EnableControls();
  if (desabilitou) ASource->EnableControls();
}

void TDataSetCommons::CloneDataSetStructure(db::DataSet* ASource, db::MemDataSet* ATarget) {
  if (!ASource || !ATarget) return;
  copiarEstrutura(*ASource, *ATarget, {});
}

void TDataSetCommons::sincronizarDataSets(db::DataSet& origem, db::DataSet& destino,
                                          const QString& campoChave, const QString& campoRelacao,
                                          const rtl::Variant& chaveRelacao, const QStringList* camposGravar) {
  const QString chave = campoChave.toUpper(), relacao = campoRelacao.toUpper();
  db::Field& chaveOrigem = origem.FieldByName(campoChave);
  db::Field& chaveDestino = destino.FieldByName(campoChave);
  const db::TBookmark posicao = origem.GetBookmark();
  origem.DisableControls();
  try {
    // rows that left the list
    destino.First();
    while (!destino.Eof()) {
      if (!chaveDestino.IsNull() && origem.Lookup(campoChave, chaveDestino.Value(), campoChave).isNull())
        destino.Delete();
      else
        destino.Next();
    }
    for (origem.First(); !origem.Eof(); origem.Next()) {
      if (chaveOrigem.IsNull() || !destino.Locate(campoChave, chaveOrigem.Value()))
        destino.Append();
      else
        destino.Edit();
      for (int i = 0; i < origem.FieldCount() && i < destino.FieldCount(); ++i) {
        const QString nome = origem.Fields(i).FieldName().toUpper();
        if (nome == relacao && origem.Fields(i).IsNull()) {
          destino.Fields(i).SetValue(chaveRelacao);
          continue;
        }
        if (camposGravar && !std::binary_search(camposGravar->begin(), camposGravar->end(), nome)) continue;
        if (nome == chave && mesmoValor(destino.Fields(i).Value(), origem.Fields(i).Value())) continue;
        destino.Fields(i).SetValue(origem.Fields(i).Value());
      }
      destino.Post();
    }
  } catch (...) {
    if (origem.BookmarkValid(posicao)) origem.GotoBookmark(posicao);
    origem.EnableControls();
    throw;
  }
  if (origem.BookmarkValid(posicao)) origem.GotoBookmark(posicao);
  origem.EnableControls();
}

void TDataSetCommons::excluirReferencias(db::DataSet& origem, const QString& campoRelacao,
                                         const rtl::Variant& chaveRelacao) {
  const db::TBookmark posicao = origem.GetBookmark();
  origem.DisableControls();
  db::Field& relacao = origem.FieldByName(campoRelacao);
  origem.First();
  while (!origem.Eof()) {
    if (mesmoValor(relacao.Value(), chaveRelacao))
      origem.Delete();
    else
      origem.Next();
  }
  if (origem.BookmarkValid(posicao))
    origem.GotoBookmark(posicao);
  else
    origem.First();
  origem.EnableControls();
}

int64_t TDataSetCommons::getNovoId(const QString& sequence) {
  // The name travels as a value: nextval resolves it, so it cannot change the statement.
  return getConnection()
      .Query(QStringLiteral("select nextval(:seq::regclass)"), {{QStringLiteral("seq"), sequence}})
      .rows.at(0)
      .at(0)
      .toInt64();
}

std::unique_ptr<db::Query> TDataSetCommons::abrirSql(const QString& value) {
  auto q = std::make_unique<db::Query>(getConnection());
  q->SetSQL(value);
  q->Open();
  return q;
}

void TDataSetCommons::execSql(const QString& value) {
  if (value.trimmed().isEmpty()) return;
  db::Connection& c = getConnection();
  semFalhas(c, [&] { c.Execute(value, db::Params()); });
}

std::unique_ptr<db::Query> TDataSetCommons::execSql(TQueryBuilder* builder) {
  if (!builder) return nullptr;
  std::unique_ptr<db::Query> q;
  try {
    q = builder->CreateQuery(false);
  } catch (const std::exception&) {
    return nullptr;
  }
  return semFalhas(*q->GetConnection(), [&] { q->Open(); }) ? std::move(q) : nullptr;
}

void TDataSetCommons::execSql(db::Query* query) {
  if (!query) return;
  if (db::Connection* c = query->GetConnection()) semFalhas(*c, [&] { query->Open(); });
}

}  // namespace kelpo::core
