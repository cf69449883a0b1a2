// Base of the schema builders: owns the dictionary it fills and the query
// builders that views are built on.
#pragma once

#include "core/dictionary/Database.h"

#include <memory>
#include <vector>

namespace kelpo::core {

class TEstruturaAbstract {
 public:
  TEstruturaAbstract();
  virtual ~TEstruturaAbstract();
  TEstruturaAbstract(const TEstruturaAbstract&) = delete;
  TEstruturaAbstract& operator=(const TEstruturaAbstract&) = delete;

  TDatabase& Estrutura() const { return *estrutura_; }
  // Adds what depends on the database's own content; nothing here.
  virtual void montarCamposExtras() {}

  // Kept so that it is freed with the schema builder.
  IViewQueryBuilder* addBuilder(std::unique_ptr<IViewQueryBuilder> builder);
  // Appends to `tabela` a clone of every column of the declared table `tabNome`.
  void ClonarTabela(const QString& tabNome, TTabela& tabela) const;
  // Every not-null column that is not tcAutoInt becomes nullable.
  static void putFieldNull(TTabela& tabela);

 private:
  std::unique_ptr<TDatabase> estrutura_;
  std::vector<std::unique_ptr<IViewQueryBuilder>> builders_;
};

}  // namespace kelpo::core
