// A payroll or time-keeping month: month, year and the id of its row in
// `competencias`. It also answers, once per month, whether the snapshot
// tables already hold that month.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class TCompetencia {
 public:
  TCompetencia() = default;
  virtual ~TCompetencia() = default;

  void setId(int value);
  void setMes(uint8_t value);
  void setAno(uint16_t value);
  void setMesAno(uint8_t mes, uint16_t ano);
  int getId() const { return id; }
  uint8_t getMes() const { return mes; }
  uint16_t getAno() const { return ano; }
  bool isDefined() const { return id != 0; }

  QString getAnoMes() const;          // "YYYYMM"
  QString getAnoMesAnterior() const;  // the month before, "YYYYMM"
  // EConvertError for a month outside 1 to 12.
  virtual rtl::TDateTime getDataInicial() const;
  virtual rtl::TDateTime getDataFinal() const;  // 23:59:59.999 of the last day
  QString getDescricao() const;                 // "Março/2024"; "indefinida"
  // Whether this month is still open; the payroll and time competences answer it.
  virtual bool isCompetenciaAtual(db::Connection* conexao);
  // Whether the snapshot tables hold this month for the processes (default
  // "fol"); asked of the database once until id, month or year change.
  bool hasDadosHistoricos(const QStringList* processos = nullptr, db::Connection* conexao = nullptr);

 private:
  int id = 0;
  uint8_t mes = 0;
  uint16_t ano = 0;
  bool fHistoricoConsultado = false;
  bool fDadosHistoricos = false;
};

}  // namespace kelpo::core
