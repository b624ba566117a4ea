#include "varovaZadi/data/CustomerData.h"

#include "varovaZadi/data/customers/CustomerQuillo.h"
#include "varovaZadi/data/customers/CustomerTammet.h"
#include "varovaZadi/data/customers/CustomerMakoa.h"
#include "varovaZadi/data/customers/CustomerEllory.h"
#include "varovaZadi/data/customers/CustomerYsolde.h"
#include "varovaZadi/data/customers/CustomerGrover.h"
#include "varovaZadi/data/customers/CustomerRusty.h"
#include "varovaZadi/data/customers/CustomerDwightOrLoretta.h"
#include "varovaZadi/data/customers/CustomerAnouk.h"
#include "varovaZadi/data/customers/CustomerWalden.h"
#include "varovaZadi/data/customers/CustomerDottie.h"
#include "varovaZadi/data/customers/CustomerOskar.h"
#include "varovaZadi/data/customers/CustomerKiki.h"
#include "varovaZadi/data/customers/CustomerOlver.h"
#include "varovaZadi/data/customers/CustomerRuggero.h"
#include "varovaZadi/data/customers/CustomerMotaki.h"
#include "varovaZadi/data/customers/CustomerBao.h"
#include "varovaZadi/data/customers/CustomerNevo.h"
#include "varovaZadi/data/customers/CustomerBertram.h"
#include "varovaZadi/data/customers/CustomerGordo.h"
#include "varovaZadi/data/customers/CustomerSayumi.h"
#include "varovaZadi/data/customers/CustomerIlse.h"
#include "varovaZadi/data/customers/CustomerHenrietta.h"
#include "varovaZadi/data/customers/CustomerRenzo.h"
#include "varovaZadi/data/customers/CustomerBigGusto.h"
#include "varovaZadi/data/customers/CustomerWrenna.h"
#include "varovaZadi/data/customers/CustomerAshford.h"
#include "varovaZadi/data/customers/CustomerJunie.h"
#include "varovaZadi/data/customers/CustomerFerris.h"
#include "varovaZadi/data/customers/CustomerLurra.h"
#include "varovaZadi/data/customers/CustomerMilo.h"
#include "varovaZadi/data/customers/CustomerRosalind.h"
#include "varovaZadi/data/customers/CustomerDuvo.h"
#include "varovaZadi/data/customers/CustomerPirra.h"
#include "varovaZadi/data/customers/CustomerDorian.h"
#include "varovaZadi/data/customers/CustomerFay.h"
#include "varovaZadi/data/customers/CustomerPieroVesparo.h"
#include "varovaZadi/data/customers/CustomerPippa.h"
#include "varovaZadi/data/customers/CustomerAnselm.h"
#include "varovaZadi/data/customers/CustomerOdette.h"
#include "varovaZadi/data/customers/CustomerDalby.h"
#include "varovaZadi/data/customers/CustomerTessaly.h"
#include "varovaZadi/data/customers/CustomerOzzie.h"
#include "varovaZadi/data/customers/CustomerTamsin.h"
#include "varovaZadi/data/customers/CustomerCyril.h"
#include "varovaZadi/data/customers/CustomerMae.h"
#include "varovaZadi/data/customers/CustomerTullioVesparo.h"
#include "varovaZadi/data/customers/CustomerBeatrix.h"
#include "varovaZadi/data/customers/CustomerLennart.h"
#include "varovaZadi/data/customers/CustomerHoppa.h"
#include "varovaZadi/data/customers/CustomerSkeeto.h"
#include "varovaZadi/data/customers/CustomerKunoi.h"
#include "varovaZadi/data/customers/CustomerBelmiro.h"
#include "varovaZadi/data/customers/CustomerCaptainHalsa.h"
#include "varovaZadi/data/customers/CustomerPaquito.h"
#include "varovaZadi/data/customers/CustomerZelmira.h"
#include "varovaZadi/data/customers/CustomerBarnaby.h"
#include "varovaZadi/data/customers/CustomerSorrel.h"
#include "varovaZadi/data/customers/CustomerOrnellaVesparo.h"
#include "varovaZadi/data/customers/CustomerDrilloFan.h"
#include "varovaZadi/data/customers/CustomerHortense.h"
#include "varovaZadi/data/customers/CustomerLittleLorenzo.h"
#include "varovaZadi/data/customers/CustomerGwen.h"
#include "varovaZadi/data/customers/CustomerMagnifo.h"
#include "varovaZadi/data/customers/CustomerVantuBrisko.h"

// The roster in customer-number order: a customer's number is its place in
// this list, counted from 1, and save files store those numbers, so entries
// are only ever appended.

namespace varovaZadi {

const std::vector<CustomerData::RecordFactory>& CustomerData::customersIncluded() {
  static const std::vector<RecordFactory> roster = {
      &CustomerDataFile::create<CustomerQuillo>,
      &CustomerDataFile::create<CustomerTammet>,
      &CustomerDataFile::create<CustomerMakoa>,
      &CustomerDataFile::create<CustomerEllory>,
      &CustomerDataFile::create<CustomerYsolde>,
      &CustomerDataFile::create<CustomerGrover>,
      &CustomerDataFile::create<CustomerRusty>,
      &CustomerDataFile::create<CustomerDwightOrLoretta>,
      &CustomerDataFile::create<CustomerAnouk>,
      &CustomerDataFile::create<CustomerWalden>,
      &CustomerDataFile::create<CustomerDottie>,
      &CustomerDataFile::create<CustomerOskar>,
      &CustomerDataFile::create<CustomerKiki>,
      &CustomerDataFile::create<CustomerOlver>,
      &CustomerDataFile::create<CustomerRuggero>,
      &CustomerDataFile::create<CustomerMotaki>,
      &CustomerDataFile::create<CustomerBao>,
      &CustomerDataFile::create<CustomerNevo>,
      &CustomerDataFile::create<CustomerBertram>,
      &CustomerDataFile::create<CustomerGordo>,
      &CustomerDataFile::create<CustomerSayumi>,
      &CustomerDataFile::create<CustomerIlse>,
      &CustomerDataFile::create<CustomerHenrietta>,
      &CustomerDataFile::create<CustomerRenzo>,
      &CustomerDataFile::create<CustomerBigGusto>,
      &CustomerDataFile::create<CustomerWrenna>,
      &CustomerDataFile::create<CustomerAshford>,
      &CustomerDataFile::create<CustomerJunie>,
      &CustomerDataFile::create<CustomerFerris>,
      &CustomerDataFile::create<CustomerLurra>,
      &CustomerDataFile::create<CustomerMilo>,
      &CustomerDataFile::create<CustomerRosalind>,
      &CustomerDataFile::create<CustomerDuvo>,
      &CustomerDataFile::create<CustomerPirra>,
      &CustomerDataFile::create<CustomerDorian>,
      &CustomerDataFile::create<CustomerFay>,
      &CustomerDataFile::create<CustomerPieroVesparo>,
      &CustomerDataFile::create<CustomerPippa>,
      &CustomerDataFile::create<CustomerAnselm>,
      &CustomerDataFile::create<CustomerOdette>,
      &CustomerDataFile::create<CustomerDalby>,
      &CustomerDataFile::create<CustomerTessaly>,
      &CustomerDataFile::create<CustomerOzzie>,
      &CustomerDataFile::create<CustomerTamsin>,
      &CustomerDataFile::create<CustomerCyril>,
      &CustomerDataFile::create<CustomerMae>,
      &CustomerDataFile::create<CustomerTullioVesparo>,
      &CustomerDataFile::create<CustomerBeatrix>,
      &CustomerDataFile::create<CustomerLennart>,
      &CustomerDataFile::create<CustomerHoppa>,
      &CustomerDataFile::create<CustomerSkeeto>,
      &CustomerDataFile::create<CustomerKunoi>,
      &CustomerDataFile::create<CustomerBelmiro>,
      &CustomerDataFile::create<CustomerCaptainHalsa>,
      &CustomerDataFile::create<CustomerPaquito>,
      &CustomerDataFile::create<CustomerZelmira>,
      &CustomerDataFile::create<CustomerBarnaby>,
      &CustomerDataFile::create<CustomerSorrel>,
      &CustomerDataFile::create<CustomerOrnellaVesparo>,
      &CustomerDataFile::create<CustomerDrilloFan>,
      &CustomerDataFile::create<CustomerHortense>,
      &CustomerDataFile::create<CustomerLittleLorenzo>,
      &CustomerDataFile::create<CustomerGwen>,
      &CustomerDataFile::create<CustomerMagnifo>,
      &CustomerDataFile::create<CustomerVantuBrisko>,
  };
  return roster;
}

}  // namespace varovaZadi
