// The holidays of a date range, loaded once from tabela_feriados and asked
// per day, state, municipality and union. A holiday without a year repeats
// every year; one without a state, municipality or union holds for all.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <map>
#include <vector>

namespace kelpo::core {

// One holiday on one date.
struct TFeriado {
  rtl::TDateTime data;
  int idFeriado = 0;
  int idSindicato = -1;  // -1: everybody
  QString nomeFeriado;
  QString uf;            // empty: every state
  QString codMunicipio;  // empty: every municipality
};

class TFeriadosPeriodo {
 public:
  // Reads the rows on the context's connection; database errors propagate.
  TFeriadosPeriodo(rtl::TDateTime dataInicio, rtl::TDateTime dataFim);

  // Holidays for everybody at the place (none restricted to a union).
  bool isFeriado(rtl::TDateTime data, const QString& uf, const QString& codMunicipio,
                 const TFeriado** feriado = nullptr) const;
  // Holidays at the place for everybody or for that union. The holiday
  // found belongs to this object.
  bool isFeriado(rtl::TDateTime data, const QString& uf, const QString& codMunicipio, int idSindicato,
                 const TFeriado** feriado = nullptr) const;

  int Count() const { return int(feriados_.size()); }  // distinct dates held
  rtl::TDateTime DataInicio() const { return fDataInicio; }
  rtl::TDateTime DataFim() const { return fDataFim; }

 private:
  void adicionar(TFeriado feriado);

  // By "yyyymmdd"; the holidays of a date in the order the query gave them.
  std::map<QString, std::vector<TFeriado>> feriados_;
  rtl::TDateTime fDataInicio, fDataFim;
};

}  // namespace kelpo::core
