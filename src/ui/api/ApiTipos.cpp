#include "ui/api/ApiTipos.h"

#include "core/dictionary/Campo.h"
#include "platform/db/DataSet.h"

namespace kelpo::ui::api {

bool TBrennVariantValue::IsEmpty() const {
  return AsString().trimmed().isEmpty();
}

QString TBrennVariantValue::AsString() const {
  return fValue.toString();
}

QString TBrennJSONValue::AsString() const {
  return fValue ? QString::fromStdString(fValue->dump()) : QString();
}

TBrennListDBResult::~TBrennListDBResult() {
  if (!fOwnsObjects) return;
  delete fDataSet;
  delete fHeader;
  delete fDicionario;
}

QStringList TBrennListDBResult::GetFieldNameFromHeader(const QString& realName, const THeaderList* header) {
  QStringList chaves;
  if (!header) return chaves;
  const QString nome = realName.trimmed();
  for (int i = 0; i < header->Count(); ++i)
    if (header->GetItem(i)->GetFieldID().trimmed().compare(nome, Qt::CaseInsensitive) == 0)
      chaves << header->Key(i);
  return chaves;
}

bool TBrennListDBResult::ExistsFieldOnHeader(const QString& fieldId, const THeaderList* header) {
  return !GetFieldNameFromHeader(fieldId, header).isEmpty();
}

}  // namespace kelpo::ui::api
