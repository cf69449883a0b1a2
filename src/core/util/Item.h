// The code-and-name item that pick-list entries carry, and the lookups that
// read codes and names back from a list. List entries hold their item as a
// std::shared_ptr<TItemBase> (or of a class derived from it); the list owns it.
#pragma once

#include "core/base/uFuncoesExtras.h"
#include "platform/rtl/StringList.h"

#include <QString>
#include <memory>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::core {

class TItem : public TItemBase {
 public:
  TItem(const QString& codigo, const QString& nome) : codigo_(codigo), nome_(nome) {}
  QString getCodigo() const override { return codigo_; }
  QString getNome() const override { return nome_; }
  void setCodigo(const QString& codigo) { codigo_ = codigo; }
  void setNome(const QString& nome) { nome_ = nome; }

 private:
  QString codigo_;
  QString nome_;
};

// The entry's item; null when the index is outside the list or the entry
// carries no item.
const TItemBase* itemDaLista(int indice, const rtl::TStringList* lista);

QString getCodigo(int indice, const rtl::TStringList* lista);
QString getDescricao(int indice, const rtl::TStringList* lista);
// The code of the first entry whose name equals `descricao` exactly.
QString getCodigo(const QString& descricao, const rtl::TStringList* lista);
// The first entry whose trimmed code equals the trimmed `codigo`; -1 when none.
int getIndice(const QString& codigo, const rtl::TStringList* lista);
QString getDescricao(const QString& codigo, const rtl::TStringList* lista);
// In a list of TIntegerWrapper entries; 0 when none matches.
int getIndiceIntegerWrapper(int id, const rtl::TStringList* lista);

// The chosen entry's code into field `campo` (as text); with nothing chosen
// (itemIndex below 0) the field is cleared unless it is already null.
void setValor(db::DataSet& ds, const QString& campo, int itemIndex, const rtl::TStringList& itens);

}  // namespace kelpo::core
