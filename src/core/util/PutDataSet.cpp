#include "core/util/PutDataSet.h"

#include "platform/db/MemDataSet.h"

namespace kelpo::core {

void PutDataSet(db::MemDataSet& destino, db::DataSet& origem, PodeCopiarRegistro podeCopiar,
                AcaoAdicional onAcaoAdicional, AdicionarCampos adicionarCampos) {
  destino.Close();
  destino.ClearFieldDefs();
  destino.CopyStructure(origem);
  if (adicionarCampos) adicionarCampos(destino);
  destino.CreateDataSet();

  // destination field for each source field, by name
  std::vector<std::pair<int, db::Field*>> campos;
  for (int i = 0; i < origem.FieldCount(); ++i)
    if (db::Field* f = destino.FindField(origem.Fields(i).FieldName())) campos.emplace_back(i, f);

  const db::TBookmark posicao = origem.GetBookmark();
  // controls come back on every path, a failed Post included
  struct Controles {
    db::DataSet& a;
    db::DataSet& b;
    Controles(db::DataSet& x, db::DataSet& y) : a(x), b(y) {
      a.DisableControls();
      b.DisableControls();
    }
    ~Controles() {
      a.EnableControls();
      b.EnableControls();
    }
  } controles(origem, destino);
  for (origem.First(); !origem.Eof(); origem.Next()) {
    if (podeCopiar && !podeCopiar(origem)) continue;
    destino.Append();
    for (const auto& [i, f] : campos) f->SetValue(origem.Fields(i).Value());
    if (onAcaoAdicional) onAcaoAdicional(destino, origem);
    destino.Post();
  }
  if (posicao >= 0 && origem.BookmarkValid(posicao)) origem.GotoBookmark(posicao);
  destino.First();
}

}  // namespace kelpo::core
