#include "core/util/Item.h"

#include "core/util/WrapperClasses.h"
#include "platform/db/DataSet.h"

namespace kelpo::core {
namespace {

const TItemBase* itemOf(const std::any& object) {
  if (const auto* p = std::any_cast<std::shared_ptr<TItemBase>>(&object)) return p->get();
  if (const auto* p = std::any_cast<std::shared_ptr<TItem>>(&object)) return p->get();
  if (const auto* p = std::any_cast<TItemBase*>(&object)) return *p;
  if (const auto* p = std::any_cast<TItem*>(&object)) return *p;
  return nullptr;
}

const TIntegerWrapper* wrapperOf(const std::any& object) {
  if (const auto* p = std::any_cast<std::shared_ptr<TIntegerWrapper>>(&object)) return p->get();
  if (const auto* p = std::any_cast<TIntegerWrapper*>(&object)) return *p;
  return nullptr;
}

}  // namespace

const TItemBase* itemDaLista(int indice, const rtl::TStringList* lista) {
  if (!lista || indice < 0 || indice >= lista->Count()) return nullptr;
  return itemOf(lista->Objects(indice));
}

QString getCodigo(int indice, const rtl::TStringList* lista) {
  const TItemBase* item = itemDaLista(indice, lista);
  return item ? item->getCodigo() : QString();
}

QString getDescricao(int indice, const rtl::TStringList* lista) {
  const TItemBase* item = itemDaLista(indice, lista);
  return item ? item->getNome() : QString();
}

QString getCodigo(const QString& descricao, const rtl::TStringList* lista) {
  if (!lista) return {};
  for (int i = 0; i < lista->Count(); ++i) {
    const TItemBase* item = itemDaLista(i, lista);
    if (item && item->getNome() == descricao) return item->getCodigo();
  }
  return {};
}

int getIndice(const QString& codigo, const rtl::TStringList* lista) {
  if (!lista) return -1;
  const QString alvo = codigo.trimmed();
  for (int i = 0; i < lista->Count(); ++i) {
    const TItemBase* item = itemDaLista(i, lista);
    if (item && item->getCodigo().trimmed() == alvo) return i;
  }
  return -1;
}

QString getDescricao(const QString& codigo, const rtl::TStringList* lista) {
  return getDescricao(getIndice(codigo, lista), lista);
}

int getIndiceIntegerWrapper(int id, const rtl::TStringList* lista) {
  if (!lista) return 0;
  for (int i = 0; i < lista->Count(); ++i) {
    const TIntegerWrapper* w = wrapperOf(lista->Objects(i));
    if (w && w->value == id) return i;
  }
  return 0;
}

void setValor(db::DataSet& ds, const QString& campo, int itemIndex, const rtl::TStringList& itens) {
  db::Field& field = ds.FieldByName(campo);
  if (itemIndex < 0) {
    if (!field.IsNull()) field.Clear();
    return;
  }
  field.SetAsString(getCodigo(itemIndex, &itens));
}

}  // namespace kelpo::core
